#pragma once

#include <QDialog>

class QFrame;
class QLabel;

// The dedication dialog, opened by Ctrl+Alt+Z.
class TDedicatoriaa : public QDialog {
    Q_OBJECT
public:
    explicit TDedicatoriaa(QWidget* parent = nullptr);

    // A fresh dialog at every opening, shown modally and destroyed on closing.
    static void showModal();

    QLabel* picture;
    QLabel* dedication;
    QFrame* innerFrame;
    QFrame* outerFrame;
};
