#pragma once

#include "panels/sheet_model.h"

#include <QTableView>

// The sheet grid: every sheet call of the program goes through this header.
// The grid shows a SheetModel, which the tables write; the user can select
// and copy, not edit.
class SheetGrid : public QTableView {
    Q_OBJECT
public:
    explicit SheetGrid(QWidget* parent = nullptr);

    SheetModel& sheet() { return *model_; }
    const SheetModel& sheet() const { return *model_; }

    // Every cell emptied and back to the default style, merges undone.
    void clearAll() { model_->clearAll(); }
    void setGridLinesShown(bool shown);
    // Puts the rectangle on the clipboard, emptied first: plain text (TAB
    // between cells, CR LF after each row) and an HTML table with the styles.
    void copy(CellRect rect);

signals:
    // A mouse button went down over the grid; the grid then handles it as usual.
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMerges();
    void paintEdges();

    SheetModel* model_;
};
