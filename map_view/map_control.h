#pragma once

#include <QWidget>

// The map control: every map call of the program goes through this header.
class MapControl : public QWidget {
    Q_OBJECT
public:
    explicit MapControl(QWidget* parent = nullptr);
};
