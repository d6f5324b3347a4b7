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

    QTabWidget* pages;
    QWidget* makerPage;
    QWidget* developerPage;
    QWidget* dataPage;
    QLabel* makerLogo;
    QLabel* developerLogo;
    QLabel* makerCredits;
    QLabel* developerStatement;
    QLabel* developerCredits;
    QLabel* makerSubtitle;
    QLabel* developerSubtitle;
    QLabel* dataCredits;
    QLabel* versionLabel;
};
