/*
 * Shows a SheetModel as a read-only, spreadsheet-like table. The model drives the view through
 * signals: merges become spans, width and height changes become section sizes, and a model reset
 * re-applies every stored size. A delegate paints each cell's fill, selection tint and text,
 * letting left-aligned text run into empty cells to its right; after the table has painted,
 * paintEdges() draws cell borders over it. copy() puts a rectangle on the clipboard in the two
 * forms the model produces.
 */
#include "panels/sheet_grid.h"

#include "panels/sheet_palette.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const int kTextMargin = 3;

// A font size of zero or below means the sheet's default size.
QFont cellFont(const CellStyle& style)
{
    QFont font(QString::fromLatin1(SheetModel::kDefaultFontFamily));
    font.setPointSize(style.fontSize > 0 ? style.fontSize : SheetModel::kDefaultFontSize);
    font.setBold(style.bold);
    return font;
}

// Every alignment other than Center and Right, Left included, draws from the left.
Qt::Alignment horizontalFlag(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Center:
        return Qt::AlignHCenter;
    case HorizontalAlignment::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Paints a cell as a spreadsheet does: fill, then text in the cell's font,
// colour and alignment. Left-aligned text that does not fit runs on over the
// empty cells to its right instead of being cut.
class SheetCellDelegate : public QStyledItemDelegate {
public:
    explicit SheetCellDelegate(SheetGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const SheetModel& sheet = grid_->sheet();
        const CellRef cell{index.column(), index.row()};
        const CellStyle style = sheet.style(cell);
        if (style.fill >= 0)
            painter->fillRect(option.rect, QColor(sheet_palette::colour(style.fill)));
        // The selection is laid over the fill at alpha 70 of 255, so the cell's own colour still
        // shows through.
        if (option.state & QStyle::State_Selected) {
            QColor highlight = option.palette.color(QPalette::Highlight);
            highlight.setAlpha(70);
            painter->fillRect(option.rect, highlight);
        }
        const QString text = sheet.displayText(cell);
        // An empty cell gets its fill and tint but no text, which leaves room for its left
        // neighbour to overflow into it.
        if (text.isEmpty())
            return;

        const HorizontalAlignment alignment = sheet.shownAlignment(cell);
        const QFont font = cellFont(style);
        QRect textRect = option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        int flags = int(horizontalFlag(alignment) | Qt::AlignVCenter);
        // Wrapped text stays inside its cell; only unwrapped left-aligned text may overflow.
        if (style.wordBreak)
            flags |= Qt::TextWordWrap;
        else if (alignment == HorizontalAlignment::Left)
            textRect.setRight(overflowRight(cell, textRect.right(), QFontMetrics(font).horizontalAdvance(text)));

        painter->save();
        painter->setFont(font);
        painter->setPen(style.fontColour >= 0 ? QColor(sheet_palette::colour(style.fontColour)) : QColor(Qt::black));
        // The clip holds the text to the rect widened by overflowRight, cutting whatever still
        // does not fit.
        painter->setClipRect(textRect);
        painter->drawText(textRect, flags, text);
        painter->restore();
    }

private:
    // Widens right a whole column at a time while the text still needs room and the next cell on
    // the row is empty and not merged. Example: a column at x 100 with text 150 wide needs 253;
    // with 64-pixel columns right starts at 161, grows to 225, then 289, and stops.
    int overflowRight(CellRef cell, int right, int textWidth) const
    {
        const SheetModel& sheet = grid_->sheet();
        const int needed = grid_->columnViewportPosition(cell.column) + kTextMargin + textWidth;
        // A merged cell never overflows.
        if (sheet.mergeAt(cell))
            return right;
        for (int column = cell.column + 1; right < needed && column < kSheetColumnCount; ++column) {
            const CellRef next{column, cell.row};
            if (!sheet.text(next).isEmpty() || sheet.mergeAt(next))
                break;
            right += sheet.columnWidth(column);
        }
        return right;
    }

    SheetGrid* grid_;
};

} // namespace

SheetGrid::SheetGrid(QWidget* parent) : QTableView(parent), model_(new SheetModel(this))
{
    setModel(model_);
    setItemDelegate(new SheetCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(SheetModel::kDefaultColumnWidth);
    // A minimum of 1 lets the model set columns and rows narrower than the header's usual minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(SheetModel::kDefaultRowHeight);
    // Cells can be selected as one rectangle but never edited.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    QFont font(QString::fromLatin1(SheetModel::kDefaultFontFamily));
    font.setPointSize(SheetModel::kDefaultFontSize);
    setFont(font);

    connect(model_, &SheetModel::mergesChanged, this, &SheetGrid::applyMerges);
    connect(model_, &SheetModel::columnWidthSet, this, [this](int column, int pixels) { setColumnWidth(column, pixels); });
    connect(model_, &SheetModel::rowHeightSet, this, [this](int row, int pixels) { setRowHeight(row, pixels); });
    connect(model_, &SheetModel::modelReset, this, [this] {
        // A reset forgets the sizes the view holds; the model keeps them.
        for (auto [column, pixels] : model_->setColumnWidths().asKeyValueRange())
            setColumnWidth(column, pixels);
        for (auto [row, pixels] : model_->setRowHeights().asKeyValueRange())
            setRowHeight(row, pixels);
    });
}

void SheetGrid::setGridLinesShown(bool shown)
{
    setShowGrid(shown);
}

void SheetGrid::copy(CellRect rect)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the QMimeData set on it.
    clipboard->clear();
    auto* copied = new QMimeData;
    copied->setText(model_->copyText(rect));
    copied->setHtml(model_->copyHtml(rect));
    clipboard->setMimeData(copied);
}

void SheetGrid::applyMerges()
{
    // Spans are cleared first so that merges undone in the model vanish from the view.
    clearSpans();
    // Merge bounds are inclusive: top 2 and bottom 4 span three rows.
    for (const CellRect& merged : model_->merges())
        setSpan(merged.top, merged.left, merged.bottom - merged.top + 1, merged.right - merged.left + 1);
}

void SheetGrid::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the table's own handling, so a listener sees the press before the selection
    // changes.
    emit mouseDown(event->button());
    QTableView::mousePressEvent(event);
}

void SheetGrid::paintEvent(QPaintEvent* event)
{
    // Edges are painted after the table so they lie over fills and grid lines.
    QTableView::paintEvent(event);
    paintEdges();
}

// Edges are drawn over the cells, each on its own cell, so that the edges of
// cells covered by a merge still show. An edge lies on the grid line it
// replaces, which neighbouring cells share.
void SheetGrid::paintEdges()
{
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::black, 1));
    for (const CellRef& cell : model_->usedCells()) {
        const CellStyle style = model_->style(cell);
        // Hidden rows and columns get no edges.
        if (!style.edges || isColumnHidden(cell.column) || isRowHidden(cell.row))
            continue;
        // Shifting one pixel left and up puts the lines on the grid line between this cell and the
        // one before; right and bottom then land on the grid line shared with the next cell.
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
