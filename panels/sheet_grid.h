#pragma once

#include <QTableView>

// The sheet grid: every sheet call of the program goes through this header.
class SheetGrid : public QTableView {
    Q_OBJECT
public:
    explicit SheetGrid(QWidget* parent = nullptr);
    void setGridLinesShown(bool shown);
};
