#pragma once

#include "ui/sheet_view.h"

#include <optional>

// The sheet grid: every sheet call of the program goes through this header.
// The grid shows a SheetModel, which the tables write; the user can select
// and copy, not edit. The model's frozen rows and columns stay in sight while
// the rest scrolls, and the grid scrolls no further than the sheet's texts reach.
class SheetGrid : public SheetView {
    Q_OBJECT
public:
    explicit SheetGrid(QWidget* parent = nullptr);

    // Every cell emptied and back to the default style, merges undone.
    void clearAll() { sheet().clearAll(); }
    void setGridLinesShown(bool shown);
    // Puts the rectangle on the clipboard, emptied first: plain text (TAB
    // between cells, CR LF after each row) and an HTML table with the styles.
    void copy(CellRect rect);
    // The rectangle of the selected cells, if any.
    std::optional<CellRect> selectedRect() const;

    // The views of the frozen rows (over the scrolling columns), of the frozen columns (beside
    // the scrolling rows) and of their corner; hidden while nothing is frozen.
    SheetView* frozenRowsView() const { return frozenRows_; }
    SheetView* frozenColumnsView() const { return frozenColumns_; }
    SheetView* frozenCornerView() const { return frozenCorner_; }

protected:
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SheetView* addFrozenView();
    void layOutFrozenViews();
    int frozenRowCount() const;
    int frozenColumnCount() const;
    int lastShownColumn() const;
    void hideUnusedColumns();

    SheetView* frozenRows_;
    SheetView* frozenColumns_;
    SheetView* frozenCorner_;
    bool arranging_ = false;
};
