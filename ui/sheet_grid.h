#pragma once

#include "core/sheets/sheet_model.h"

#include <QTableView>
#include <optional>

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
    // The rectangle of the selected cells, if any.
    std::optional<CellRect> selectedRect() const;
    // The whole text under a viewport point when the sheet shows it cut; empty otherwise.
    QString toolTipAt(const QPoint& point) const;
    // The cell the last mouse press went down on, if it was on one.
    std::optional<CellRef> pressedCell() const { return pressedCell_; }

signals:
    // A mouse button went down over the grid; the grid then handles it as usual.
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // A cell's text as drawn: the rectangle it is aligned in and the one it may cover.
    struct ShownText {
        QString text;
        CellStyle style;
        HorizontalAlignment alignment;
        QRect own;
        QRect span;
        bool clipped;
    };
    std::optional<ShownText> shownText(CellRef cell) const;
    QRect viewportRect(CellRect cells) const;
    void applyMerges();
    void paintTexts(const QRect& dirty);
    void paintEdges();

    SheetModel* model_;
    std::optional<CellRef> pressedCell_;
};
