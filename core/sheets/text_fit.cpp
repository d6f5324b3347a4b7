#include "core/sheets/text_fit.h"

#include "core/sheets/cell_font.h"
#include "core/sheets/sheet_model.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QtMath>

namespace {

// Rendered elsewhere (paper, another spreadsheet program) a text may come out a little wider.
constexpr qreal kSpareFactor = 1.05;
constexpr int kSparePixels = 4;
constexpr int kWrapPadding = 4; // above and below a wrapped text, together

const QImage& gridResolution()
{
    static const QImage image = [] {
        QImage made(1, 1, QImage::Format_RGB32);
        made.setDotsPerMeterX(qRound(96.0 / 0.0254));
        made.setDotsPerMeterY(qRound(96.0 / 0.0254));
        return made;
    }();
    return image;
}

QFontMetricsF metricsOf(const SheetModel& sheet, CellRef cell)
{
    return QFontMetricsF(sheetCellFont(sheet.style(cell)), &gridResolution());
}

CellRect ownRect(const SheetModel& sheet, CellRef cell)
{
    return sheet.mergeAt(cell).value_or(CellRect{cell.column, cell.row, cell.column, cell.row});
}

// The first cells of texts: their own, or their merge's.
QList<CellRef> textCells(const SheetModel& sheet)
{
    QList<CellRef> cells;
    for (const CellRef& cell : sheet.usedCells()) {
        const CellRect own = ownRect(sheet, cell);
        if (CellRef{own.left, own.top} == cell && !sheet.displayText(cell).isEmpty())
            cells.append(cell);
    }
    return cells;
}

// A filled cell is a coloured band or box: its text may not run out of it over the blank cells beside.
bool boxed(const SheetModel& sheet, CellRef cell)
{
    return sheet.style(cell).fill >= 0;
}

// Widening one column of a merge would stretch the table under it: a long heading, or a boxed
// text over several columns, takes a taller row instead.
bool wrapsInstead(const SheetModel& sheet, CellRef cell)
{
    const CellRect own = ownRect(sheet, cell);
    const bool heading = own.right - own.left >= 2 && sheet.shownAlignment(cell) == HorizontalAlignment::Center;
    const bool boxedMerge = own.right > own.left && boxed(sheet, cell);
    return (heading || boxedMerge) && sheet.displayText(cell).contains(u' ');
}

bool shownWhole(const SheetModel& sheet, CellRef cell, int needed)
{
    if (boxed(sheet, cell))
        return needed <= sheetPixelSize(sheet, ownRect(sheet, cell)).width();
    return !sheet.textSpan(cell, needed - 2 * SheetModel::kTextMargin).clipped;
}

int neededWidth(const SheetModel& sheet, CellRef cell)
{
    return sheetTextWidth(sheet, cell.column, cell.row) + 2 * SheetModel::kTextMargin;
}

// The widest word of a wrapped text, which no wrapping can break.
int widestWord(const SheetModel& sheet, CellRef cell)
{
    const QFontMetricsF metrics = metricsOf(sheet, cell);
    qreal widest = 0;
    for (const QString& word : sheet.displayText(cell).split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return qCeil(widest * kSpareFactor) + kSparePixels + 2 * SheetModel::kTextMargin;
}

void widen(SheetModel& sheet, CellRect own, int needed)
{
    const int missing = needed - sheetPixelSize(sheet, own).width();
    if (missing > 0)
        sheet.fitColumnWidth(own.right, sheet.columnWidth(own.right) + missing);
}

} // namespace

int sheetTextWidth(const SheetModel& sheet, int column, int row)
{
    const CellRef cell{column, row};
    return qCeil(metricsOf(sheet, cell).horizontalAdvance(sheet.displayText(cell)) * kSpareFactor) + kSparePixels;
}

int sheetWrappedTextHeight(const SheetModel& sheet, int column, int row, int width)
{
    const CellRef cell{column, row};
    const QRectF room(0, 0, width - 2 * SheetModel::kTextMargin, 1e6);
    const QRectF taken = metricsOf(sheet, cell).boundingRect(room, Qt::TextWordWrap, sheet.displayText(cell));
    return qCeil(taken.height()) + kWrapPadding;
}

void fitSheetTexts(SheetModel& sheet)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QList<CellRef> cells = textCells(sheet);
    QList<CellRef> wrapped;
    // Single cells first: the columns they need may leave a merge over them room enough.
    for (const bool merged : {false, true}) {
        for (const CellRef& cell : cells) {
            const CellRect own = ownRect(sheet, cell);
            if ((own.left != own.right || own.top != own.bottom) != merged)
                continue;
            if (sheet.style(cell).wordBreak) {
                wrapped.append(cell);
                continue;
            }
            const int needed = neededWidth(sheet, cell);
            if (shownWhole(sheet, cell, needed))
                continue;
            if (wrapsInstead(sheet, cell)) {
                sheet.setWordBreak(cell);
                wrapped.append(cell);
                continue;
            }
            widen(sheet, own, needed);
        }
    }
    for (const CellRef& cell : std::as_const(wrapped)) {
        CellRect own = ownRect(sheet, cell);
        widen(sheet, own, widestWord(sheet, cell));
        const int needed = sheetWrappedTextHeight(sheet, cell.column, cell.row, sheetPixelSize(sheet, own).width());
        const int missing = needed - sheetPixelSize(sheet, own).height();
        if (missing > 0)
            sheet.fitRowHeight(own.bottom, sheet.rowHeight(own.bottom) + missing);
    }
}
