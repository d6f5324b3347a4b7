/*
 * Splits a range of sheet rows into printed pages by greedily packing blocks, which are runs of
 * rows held together by merges that span rows, until the next block would pass pageHeight.
 * blockEnd finds each block, and height adds up row heights. The title rows are measured once and
 * placed at the top of every page after the first whenever they fit.
 */
#include "core/report/sheet_pages.h"

#include "core/sheets/sheet_model.h"

namespace {

// The last row of the block that starts at `first`: merges spanning rows hold theirs together.
int blockEnd(const QList<CellRect>& merges, int first, int last)
{
    int end = first;
    // The loop repeats because growing the end can reach a further merge; for merges over rows 2–4
    // and 4–7, a block starting at 2 ends at 7.
    for (bool grown = true; grown;) {
        grown = false;
        for (const CellRect& merged : merges)
            if (merged.top <= end && merged.bottom > end) {
                end = merged.bottom;
                grown = true;
            }
    }
    // The clamp keeps a block inside the range even when a merge reaches past it.
    return std::min(end, last);
}

int height(const SheetModel& sheet, RowRange rows)
{
    int pixels = 0;
    for (int row = rows.first; row <= rows.last; ++row)
        pixels += sheet.rowHeight(row);
    return pixels;
}

} // namespace

QList<SheetPage> splitIntoPages(const SheetModel& sheet, RowRange rows, int titleRowCount, double pageHeight)
{
    QList<SheetPage> pages;
    if (rows.isEmpty())
        return pages;
    const QList<CellRect> merges = sheet.merges();

    RowRange titles;
    if (titleRowCount > 0)
        titles = {rows.first, blockEnd(merges, std::min(rows.first + titleRowCount - 1, rows.last), rows.last)};
    // Titles taller than half a page are dropped; an empty range measures 0.
    if (height(sheet, titles) > pageHeight / 2)
        titles = {};
    const int titleHeight = height(sheet, titles);

    double used = 0;
    for (int first = rows.first; first <= rows.last;) {
        const int end = blockEnd(merges, first, rows.last);
        const int blockHeight = height(sheet, {first, end});
        // A block taller than a page still opens a fresh page and stands alone on it.
        if (pages.isEmpty() || used + blockHeight > pageHeight) {
            // Titles are left off the page of a block that fits a page only without them.
            const bool withTitles = !pages.isEmpty() && titleHeight + blockHeight <= pageHeight;
            // The page starts with an empty row range, which the next line extends to the block's
            // end.
            pages.append({withTitles ? titles : RowRange{}, {first, first - 1}});
            used = withTitles ? titleHeight : 0;
        }
        pages.last().rows.last = end;
        used += blockHeight;
        first = end + 1;
    }
    return pages;
}
