#pragma once

#include <QDialog>

class QLabel;
class QTabWidget;

// The about dialog: two tabs with the logos and credits of the two teams behind the program, and
// one with the credits of the bundled map data.
class TAcercade : public QDialog {
    Q_OBJECT
public:
    explicit TAcercade(QWidget* parent = nullptr);

    // A fresh dialog at every opening, shown modally and destroyed on closing.
    static void showModal();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Version;
};
