/*
 * Draws a SheetModel as a spreadsheet grid in three passes. First the delegate paints each cell's
 * fill and a translucent selection. Then texts are drawn over all cells, so they can flow into
 * neighbours, and finally cell edges are drawn on top. Column widths, row heights and merged spans
 * are copied from the model into the view, and are reapplied when the model signals a change or
 * resets. shownText is the shared measure: it finds where a cell's text lands and whether it is
 * cut. Both painting and tooltips use it, so a cut text appears whole in its tooltip.
 */
#include "ui/sheet_view.h"

#include "core/sheets/cell_font.h"

#include "core/sheets/sheet_palette.h"
#include "core/sheets/text_placement.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Paints a cell's fill and selection. Texts are drawn afterwards, over all
// cells, because a text may flow over its neighbours.
class SheetCellDelegate : public QStyledItemDelegate {
public:
    explicit SheetCellDelegate(SheetView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The model is addressed as column then row, while the index is read as column() and row()
        // separately.
        const CellStyle style = grid_->sheet().style({index.column(), index.row()});
        // A negative fill paints nothing, leaving the table's own background.
        if (style.fill >= 0)
            painter->fillRect(option.rect, QColor(sheet_palette::colour(style.fill)));
        if (option.state & QStyle::State_Selected) {
            QColor highlight = option.palette.color(QPalette::Highlight);
            // An alpha of 70 out of 255 keeps the cell's fill visible under the selection colour.
            highlight.setAlpha(70);
            painter->fillRect(option.rect, highlight);
        }
    }

private:
    SheetView* grid_;
};

} // namespace

SheetView::SheetView(SheetModel* model, QWidget* parent) : QTableView(parent), model_(model)
{
    setModel(model_);
    setItemDelegate(new SheetCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(SheetModel::kDefaultColumnWidth);
    // A minimum section size of 1 lets the model set very narrow columns and rows without the
    // header raising them.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(SheetModel::kDefaultRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    // Whole rows and columns: the grid's frozen parts and scroll ranges count in cells.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // An empty style gives the default cell font, which also sets the view's own metrics.
    setFont(sheetCellFont({}));

    connect(model_, &SheetModel::mergesChanged, this, &SheetView::applyMerges);
    // Size signals update a single section; only a reset goes through applySizes for all sections.
    connect(model_, &SheetModel::columnWidthSet, this, [this](int column, int pixels) { setColumnWidth(column, pixels); });
    connect(model_, &SheetModel::rowHeightSet, this, [this](int row, int pixels) { setRowHeight(row, pixels); });
    // A reset forgets the sizes the view holds; the model keeps them.
    connect(model_, &SheetModel::modelReset, this, &SheetView::applySizes);
    // Applied once at construction, since the model may already hold sizes and merges before the
    // view connects to it.
    applySizes();
    applyMerges();
}

void SheetView::applySizes()
{
    // Every column: a width the model no longer holds goes back to the default.
    for (int column = 0; column < kSheetColumnCount; ++column)
        setColumnWidth(column, model_->columnWidth(column));
    // Rows are set only where the model holds a height of its own.
    for (auto [row, pixels] : model_->setRowHeights().asKeyValueRange())
        setRowHeight(row, pixels);
}

QRect SheetView::viewportRect(CellRect cells) const
{
    const int left = columnViewportPosition(cells.left);
    const int top = rowViewportPosition(cells.top);
    const int right = columnViewportPosition(cells.right) + columnWidth(cells.right);
    const int bottom = rowViewportPosition(cells.bottom) + rowHeight(cells.bottom);
    // QRect's two-point form is inclusive, so the far corner is one pixel in. A cell at x 0 of
    // width 64 yields right 63, which is still width 64.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

std::optional<SheetView::ShownText> SheetView::shownText(CellRef cell) const
{
    const QString text = model_->displayText(cell);
    if (text.isEmpty())
        return std::nullopt;
    // Without a merge, the cell is its own one-cell rectangle.
    const CellRect own = model_->mergeAt(cell).value_or(CellRect{cell.column, cell.row, cell.column, cell.row});
    if (CellRef{own.left, own.top} != cell)
        return std::nullopt; // covered by a merge
    const CellStyle style = model_->style(cell);
    const QFontMetrics metrics(sheetCellFont(style));
    // The text's pixel width, measured in the cell's own font, lets the model decide how far the
    // text flows into neighbouring columns and whether it is cut.
    const TextSpan span = model_->textSpan(cell, metrics.horizontalAdvance(text));
    ShownText shown{text, style, model_->shownAlignment(cell), viewportRect(own),
                    viewportRect({span.left, own.top, span.right, own.bottom}), span.clipped};
    if (style.wordBreak) {
        // A wrapped text is cut when its wrapped height, within the text margin on each side,
        // exceeds the cell's height.
        const QRect room = shown.own.adjusted(SheetModel::kTextMargin, 0, -SheetModel::kTextMargin, 0);
        shown.clipped = metrics.boundingRect(room, Qt::TextWordWrap, text).height() > room.height();
    }
    return shown;
}

QString SheetView::toolTipAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return {};
    // The text drawn at the point: the cell's own, or one flowing in from its row.
    CellRef cell{index.column(), index.row()};
    // A point inside a merge reads the merge's top-left cell, which owns the merge's text.
    if (const std::optional<CellRect> merged = model_->mergeAt(cell))
        cell = {merged->left, merged->top};
    std::optional<ShownText> shown = shownText(cell);
    // When that cell shows nothing, searches along the row for a text whose span covers the point.
    // That is a text flowing in from another column, and the first one found is used.
    for (int column = 0; !shown && column < kSheetColumnCount; ++column) {
        std::optional<ShownText> other = shownText({column, cell.row});
        if (other && other->span.contains(point))
            shown = other;
    }
    // Only a cut text gets a tooltip; an empty result makes viewportEvent hide any tooltip on
    // display.
    return shown && shown->clipped ? shown->text : QString();
}

bool SheetView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString whole = toolTipAt(help->pos());
        if (whole.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), whole, viewport());
        // Returning true keeps QTableView from showing its own item tooltip.
        return true;
    }
    return QTableView::viewportEvent(event);
}

void SheetView::applyMerges()
{
    clearSpans();
    for (const CellRect& merged : model_->merges())
        setSpan(merged.top, merged.left, merged.bottom - merged.top + 1, merged.right - merged.left + 1);
}

void SheetView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Stored before the base class handles the press, so mouseDown listeners already see the
    // pressed cell.
    pressedCell_ = index.isValid() ? std::optional<CellRef>(CellRef{index.column(), index.row()}) : std::nullopt;
    emit mouseDown(event->button());
    QTableView::mousePressEvent(event);
}

void SheetView::paintEvent(QPaintEvent* event)
{
    // The base pass paints fills and selection through the delegate. Texts follow, then edges, so
    // edges stay visible over flowing text.
    QTableView::paintEvent(event);
    paintTexts(event->rect());
    paintEdges();
}

// Every visible row's texts, those of cells out of sight included: a text that
// flows in from a cell scrolled away still shows, whatever part is repainted.
void SheetView::paintTexts(const QRect& dirty)
{
    const int firstRow = std::max(0, rowAt(0));
    // rowAt gives -1 when the viewport's bottom lies past the last row, and then drawing runs to
    // the model's last row.
    int lastRow = rowAt(viewport()->height() - 1);
    if (lastRow < 0)
        lastRow = model_->rowCount() - 1;
    QPainter painter(viewport());
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < kSheetColumnCount; ++column) {
            CellRef cell{column, row};
            // A merge that starts above the first visible row is drawn from there.
            if (const std::optional<CellRect> merged = model_->mergeAt(cell);
                merged && row == firstRow && column == merged->left && merged->top < row)
                cell = {merged->left, merged->top};
            // An empty raw text is skipped before the more costly shownText measurement.
            if (model_->text(cell).isEmpty())
                continue;
            const std::optional<ShownText> shown = shownText(cell);
            // A text is drawn whenever its flow area meets the repainted rectangle, even if its
            // own cell lies outside that rectangle.
            if (!shown || !shown->span.intersects(dirty))
                continue;
            const qreal width = QFontMetricsF(sheetCellFont(shown->style)).horizontalAdvance(shown->text);
            const TextPlacement placement = placeCellText(QRectF(shown->own), QRectF(shown->span), width,
                                                          shown->alignment, shown->style.wordBreak, shown->clipped);
            // save and restore keep each text's clip, font and pen from carrying over to the next
            // text.
            painter.save();
            painter.setClipRect(placement.clip);
            painter.setFont(sheetCellFont(shown->style));
            // A negative font colour draws in black.
            painter.setPen(shown->style.fontColour >= 0 ? QColor(sheet_palette::colour(shown->style.fontColour))
                                                        : QColor(Qt::black));
            painter.drawText(placement.area, placement.flags, shown->text);
            painter.restore();
        }
    }
}

// Edges are drawn over the cells, each on its own cell, so that the edges of
// cells covered by a merge still show. An edge lies on the grid line it
// replaces, which neighbouring cells share.
void SheetView::paintEdges()
{
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::black, 1));
    for (const CellRef& cell : model_->usedCells()) {
        const CellStyle style = model_->style(cell);
        // Cells without edges, and cells in hidden columns or rows, are skipped.
        if (!style.edges || isColumnHidden(cell.column) || isRowHidden(cell.row))
            continue;
        // Shifted up and left by one pixel, so the edge lands on the grid line shared with the
        // left or upper neighbour. A column at x 64 of width 64 gets left 63 and right 127.
        const int left = columnViewportPosition(cell.column) - 1;
        const int top = rowViewportPosition(cell.row) - 1;
        const int right = left + columnWidth(cell.column);
        const int bottom = top + rowHeight(cell.row);
        if (style.hasEdge(Edge::Left))
            painter.drawLine(left, top, left, bottom);
        if (style.hasEdge(Edge::Top))
            painter.drawLine(left, top, right, top);
        if (style.hasEdge(Edge::Right))
            painter.drawLine(right, top, right, bottom);
        if (style.hasEdge(Edge::Bottom))
            painter.drawLine(left, bottom, right, bottom);
    }
}
