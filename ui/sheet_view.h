#pragma once

#include "core/sheets/sheet_model.h"

#include <QTableView>
#include <optional>

// A view of a SheetModel drawn as a spreadsheet draws it: fills, texts flowing
// into empty neighbours, edges over the cells. The sheet grid is one; the parts
// of it that stay in sight while it scrolls are others over the same model.
class SheetView : public QTableView {
    Q_OBJECT
public:
    SheetView(SheetModel* model, QWidget* parent);

    SheetModel& sheet() { return *model_; }
    const SheetModel& sheet() const { return *model_; }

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

    std::optional<CellRef> pressedCell_;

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
    void applySizes();
    void paintTexts(const QRect& dirty);
    void paintEdges();

    SheetModel* model_;
};
