#include "core/report/sheet_painter.h"

#include "core/report/print_font.h"
#include "core/sheets/text_placement.h"

#include "core/sheets/sheet_model.h"
#include "core/sheets/sheet_palette.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

namespace {

// The least a cut text is scaled to so it fits its cells; below it, it is cut after all.
const qreal kSmallestFit = 0.55;

// The grid's sheet pixels are those of a 96 dpi screen.
constexpr qreal kSheetDpi = 96.0;

const QColor kGridLineColour(0xd0, 0xd7, 0xe5);

// Where columns and rows lie relative to the painted rectangle's top-left corner, in sheet
// pixels; cells outside it (a merge or a text reaching beyond) get positions too.
class SheetGeometry {
public:
    SheetGeometry(const SheetModel& sheet, CellRect cells) : sheet_(sheet), cells_(cells)
    {
        columnStarts_.reserve(kSheetColumnCount + 1);
        int x = 0;
        for (int column = 0; column <= kSheetColumnCount; ++column) {
            columnStarts_.append(x);
            if (column < kSheetColumnCount)
                x += sheet.columnWidth(column);
        }
        int y = 0;
        for (int row = cells.top; row <= cells.bottom + 1; ++row) {
            rowStarts_.append(y);
            y += sheet.rowHeight(row);
        }
    }

    qreal x(int column) const
    {
        column = std::clamp(column, 0, int(kSheetColumnCount));
        return columnStarts_[column] - columnStarts_[cells_.left];
    }
    qreal y(int row) const
    {
        if (row >= cells_.top && row <= cells_.bottom + 1)
            return rowStarts_[row - cells_.top];
        qreal offset = 0;
        if (row < cells_.top)
            for (int r = row; r < cells_.top; ++r)
                offset -= sheet_.rowHeight(r);
        else
            for (int r = cells_.bottom + 1; r < row; ++r)
                offset += sheet_.rowHeight(r);
        return row < cells_.top ? offset : rowStarts_.last() + offset;
    }
    QRectF rect(CellRect cells) const
    {
        return QRectF(QPointF(x(cells.left), y(cells.top)), QPointF(x(cells.right + 1), y(cells.bottom + 1)));
    }

private:
    const SheetModel& sheet_;
    CellRect cells_;
    QList<int> columnStarts_;
    QList<int> rowStarts_;
};

CellRect ownRect(const SheetModel& sheet, CellRef cell)
{
    return sheet.mergeAt(cell).value_or(CellRect{cell.column, cell.row, cell.column, cell.row});
}

bool coveredByMerge(const SheetModel& sheet, CellRef cell)
{
    const std::optional<CellRect> merged = sheet.mergeAt(cell);
    return merged && CellRef{merged->left, merged->top} != cell;
}

void paintFills(QPainter& painter, const SheetModel& sheet, CellRect cells, const SheetGeometry& geometry)
{
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            const CellRef cell{column, row};
            if (coveredByMerge(sheet, cell))
                continue;
            const int fill = sheet.style(cell).fill;
            if (fill >= 0)
                painter.fillRect(geometry.rect(ownRect(sheet, cell)), QColor(sheet_palette::colour(fill)));
        }
    }
    // A merge whose first cell lies above or left of the rectangle is filled from that cell.
    for (const CellRect& merged : sheet.merges()) {
        if (!merged.intersects(cells) || cells.contains({merged.left, merged.top}))
            continue;
        const int fill = sheet.style({merged.left, merged.top}).fill;
        if (fill >= 0)
            painter.fillRect(geometry.rect(merged), QColor(sheet_palette::colour(fill)));
    }
}

void paintGridLines(QPainter& painter, const SheetModel& sheet, CellRect cells, const SheetGeometry& geometry)
{
    painter.save();
    painter.setPen(QPen(kGridLineColour, 1));
    painter.setBrush(Qt::NoBrush);
    for (int row = cells.top; row <= cells.bottom; ++row)
        for (int column = cells.left; column <= cells.right; ++column) {
            const CellRect own = ownRect(sheet, {column, row});
            // Each merge once, from the first of its cells in the rectangle.
            if (CellRef{std::max(own.left, cells.left), std::max(own.top, cells.top)} == CellRef{column, row})
                painter.drawRect(geometry.rect(own));
        }
    painter.restore();
}

QTextOption wrapping(int flags)
{
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Paper's fonts measure a little apart from the grid's: a wrapped text is set smaller, down to
// kSmallestFit, where that keeps its words whole and its lines inside its cell. A word no size
// keeps whole, such as a long e-mail address, is broken instead, at the largest size whose lines fit.
QFont wrappedFont(QPainter& painter, QFont font, const QRectF& area, const QString& text, const QTextOption& option)
{
    const qreal full = font.pointSizeF();
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const int steps = qRound((1 - kSmallestFit) / 0.05);
    std::optional<qreal> wordsBroken; // the largest size whose lines fit once words are broken
    painter.save();
    for (int step = 0; step <= steps; ++step) {
        const qreal points = full * (1 - step * (1 - kSmallestFit) / steps);
        font.setPointSizeF(points);
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        qreal widest = 0;
        for (const QString& word : words)
            widest = std::max(widest, metrics.horizontalAdvance(word));
        const bool linesFit =
            painter.boundingRect(QRectF(area.topLeft(), QSizeF(area.width(), 1e6)), text, option).height() <=
            area.height();
        if (linesFit && widest <= area.width()) {
            painter.restore();
            return font;
        }
        if (linesFit && !wordsBroken)
            wordsBroken = points;
    }
    painter.restore();
    font.setPointSizeF(wordsBroken.value_or(full * kSmallestFit));
    return font;
}

void paintText(QPainter& painter, const SheetModel& sheet, CellRef cell, const SheetGeometry& geometry)
{
    const QString text = sheet.displayText(cell);
    if (text.isEmpty())
        return;
    const CellRect own = ownRect(sheet, cell);
    const QRectF ownArea = geometry.rect(own);
    if (ownArea.width() <= 0 || ownArea.height() <= 0)
        return; // a hidden column or row
    const CellStyle style = sheet.style(cell);
    QFont font = sheetFont(style, *painter.device());
    qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    const TextSpan span = sheet.textSpan(cell, qCeil(width));
    const QRectF spanArea = geometry.rect({span.left, own.top, span.right, own.bottom});
    const HorizontalAlignment alignment = sheet.shownAlignment(cell);
    const qreal margin = SheetModel::kTextMargin;
    // Paper cannot scroll or show a tooltip: a text its cells would cut is set smaller to fit them.
    if (!style.wordBreak && span.clipped) {
        const qreal room = spanArea.width() - 2 * margin;
        if (room > 0 && width > room) {
            font.setPointSizeF(font.pointSizeF() * std::max(kSmallestFit, room / width));
            width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
        }
    }

    const TextPlacement placement = placeCellText(ownArea, spanArea, width, alignment, style.wordBreak, span.clipped);
    const QTextOption option = wrapping(placement.flags);
    if (style.wordBreak)
        font = wrappedFont(painter, font, placement.area, text, option);
    painter.save();
    painter.setClipRect(placement.clip, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(style.fontColour >= 0 ? QColor(sheet_palette::colour(style.fontColour)) : QColor(Qt::black));
    if (style.wordBreak) {
        painter.drawText(placement.area, text, option);
    } else {
        painter.drawText(placement.area, placement.flags, text);
    }
    painter.restore();
}

void paintTexts(QPainter& painter, const SheetModel& sheet, CellRect cells, const SheetGeometry& geometry)
{
    for (int row = cells.top; row <= cells.bottom; ++row) {
        // Every column of the row: a text may flow in from a cell beside the rectangle.
        for (int column = 0; column < kSheetColumnCount; ++column) {
            CellRef cell{column, row};
            if (const std::optional<CellRect> merged = sheet.mergeAt(cell)) {
                // A merge that starts above the rectangle is drawn from its first row here.
                if (row == cells.top && column == merged->left && merged->top < row)
                    cell = {merged->left, merged->top};
                else if (CellRef{merged->left, merged->top} != cell)
                    continue;
            }
            paintText(painter, sheet, cell, geometry);
        }
    }
}

// Each cell's edges on its own cell, so that those of cells covered by a merge still show.
void paintEdges(QPainter& painter, const SheetModel& sheet, CellRect cells, const SheetGeometry& geometry)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    for (const CellRef& cell : sheet.usedCells()) {
        if (!cells.contains(cell))
            continue;
        const CellStyle style = sheet.style(cell);
        const QRectF area = geometry.rect({cell.column, cell.row, cell.column, cell.row});
        if (!style.edges || area.width() <= 0 || area.height() <= 0)
            continue;
        if (style.hasEdge(Edge::Left))
            painter.drawLine(area.topLeft(), area.bottomLeft());
        if (style.hasEdge(Edge::Top))
            painter.drawLine(area.topLeft(), area.topRight());
        if (style.hasEdge(Edge::Right))
            painter.drawLine(area.topRight(), area.bottomRight());
        if (style.hasEdge(Edge::Bottom))
            painter.drawLine(area.bottomLeft(), area.bottomRight());
    }
    painter.restore();
}

} // namespace

QFont sheetFont(const CellStyle& style, const QPaintDevice& device)
{
    const int points = style.fontSize > 0 ? style.fontSize : SheetModel::kDefaultFontSize;
    return printFont(points * kSheetDpi / device.logicalDpiY(), style.bold, QString::fromLatin1(SheetModel::kDefaultFontFamily));
}

std::optional<CellRect> usedRect(const SheetModel& sheet)
{
    std::optional<CellRect> used;
    const auto include = [&used](CellRect part) {
        used = used ? CellRect{std::min(used->left, part.left), std::min(used->top, part.top),
                               std::max(used->right, part.right), std::max(used->bottom, part.bottom)}
                    : part;
    };
    for (const CellRef& cell : sheet.usedCells())
        include({cell.column, cell.row, cell.column, cell.row});
    for (const CellRect& merged : sheet.merges())
        include(merged);
    if (!used)
        return used;
    // Texts flowing out of the used cells widen the rectangle; measured at the grid's resolution.
    QImage gridResolution(1, 1, QImage::Format_RGB32);
    gridResolution.setDotsPerMeterX(qRound(kSheetDpi / 0.0254));
    gridResolution.setDotsPerMeterY(qRound(kSheetDpi / 0.0254));
    const CellRect cells = *used;
    for (int row = cells.top; row <= cells.bottom; ++row)
        for (int column = cells.left; column <= cells.right; ++column) {
            const CellRef cell{column, row};
            const QString text = sheet.displayText(cell);
            if (text.isEmpty() || coveredByMerge(sheet, cell))
                continue;
            const QFontMetricsF metrics(sheetFont(sheet.style(cell), gridResolution), &gridResolution);
            const TextSpan span = sheet.textSpan(cell, qCeil(metrics.horizontalAdvance(text)));
            include({span.left, row, span.right, row});
        }
    return used;
}

void paintSheet(QPainter& painter, const SheetModel& sheet, CellRect cells, QPointF topLeft, qreal scale,
                bool gridLines)
{
    const SheetGeometry geometry(sheet, cells);
    const QRectF area(QPointF(0, 0), QSizeF(sheetPixelSize(sheet, cells)));
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale, scale);
    painter.setClipRect(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paintFills(painter, sheet, cells, geometry);
    if (gridLines)
        paintGridLines(painter, sheet, cells, geometry);
    paintTexts(painter, sheet, cells, geometry);
    painter.restore();

    // Edges lie on the lines between cells: those on the border are half outside.
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale, scale);
    painter.setClipRect(area.adjusted(-1, -1, 1, 1), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paintEdges(painter, sheet, cells, geometry);
    painter.restore();
}
