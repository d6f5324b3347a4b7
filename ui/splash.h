#pragma once

#include <QWidget>

class QLabel;

// The splash window shown while the main window is created.
class TPresentar : public QWidget {
    Q_OBJECT
public:
    explicit TPresentar(QWidget* parent = nullptr);

    QLabel* picture;
    QLabel* versionLabel;
};
