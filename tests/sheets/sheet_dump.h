/*
 * Turns a sheet into one text line per used cell, in usedCells order. Each line holds the cell's
 * name, its quoted text, each style property that differs from its default and, on the top-left
 * cell of a merge, the merged range. dumpSheet lists the whole sheet, dumpRow one 0-based row, and
 * sizesOf the column widths and row heights that were set explicitly.
 */
#pragma once

#include "tests/sheets/qt_printers.h"

#include "core/sheets/sheet_model.h"

#include <QStringList>

// A sheet as lines of text, one per cell with text or a style, so that a test
// can compare a whole layout at once:
//   B2 "title" bold size15 colour1 fill42 centre format3 wrap edges:LTRB merged:B2:F2
inline QString cellName(CellRef cell)
{
    // Column 1, row 1 gives "B2". There is one letter per column, so only columns 0 to 25 get
    // proper names.
    return QChar(u'A' + cell.column) + QString::number(cell.row + 1);
}

inline QString describeCell(const SheetModel& sheet, CellRef cell)
{
    const CellStyle style = sheet.style(cell);
    QStringList parts{cellName(cell)};
    const QString text = sheet.text(cell);
    // Cells with only a style still get a line, just without a quoted text.
    if (!text.isNull() && !text.isEmpty())
        parts << QLatin1Char('"') + text + QLatin1Char('"');
    if (style.bold)
        parts << QStringLiteral("bold");
    if (style.fontSize)
        parts << QStringLiteral("size%1").arg(style.fontSize);
    if (style.fontColour >= 0)
        parts << QStringLiteral("colour%1").arg(style.fontColour);
    if (style.fill >= 0)
        parts << QStringLiteral("fill%1").arg(style.fill);
    static const char* const kAlignments[] = {"", "left", "centre", "right"};
    // The name table is indexed by the alignment's integer value; General is left out.
    if (style.alignment != HorizontalAlignment::General)
        parts << QString::fromLatin1(kAlignments[int(style.alignment)]);
    if (style.numberFormat != NumberFormat::General)
        parts << QStringLiteral("format%1").arg(int(style.numberFormat));
    if (style.wordBreak)
        parts << QStringLiteral("wrap");
    if (style.edges) {
        QString edges = QStringLiteral("edges:");
        // Edge values 0 to 3 map to the letters L, T, R and B in that order.
        for (int edge = 0; edge < 4; ++edge)
            if (style.hasEdge(Edge(edge)))
                edges += QLatin1Char("LTRB"[edge]);
        parts << edges;
    }
    // A merge is reported only on its top-left cell; the cells it covers get no marker.
    for (const CellRect& merged : sheet.merges())
        if (merged.left == cell.column && merged.top == cell.row)
            parts << QStringLiteral("merged:%1:%2").arg(cellName(cell), cellName({merged.right, merged.bottom}));
    return parts.join(QLatin1Char(' '));
}

inline QStringList dumpSheet(const SheetModel& sheet)
{
    QStringList lines;
    for (const CellRef& cell : sheet.usedCells())
        lines << describeCell(sheet, cell);
    return lines;
}

// The cells of one row, as dumpSheet gives them.
inline QStringList dumpRow(const SheetModel& sheet, int row)
{
    QStringList lines;
    for (const CellRef& cell : sheet.usedCells())
        if (cell.row == row)
            lines << describeCell(sheet, cell);
    return lines;
}

inline QString sizesOf(const SheetModel& sheet)
{
    QStringList parts;
    for (auto [column, pixels] : sheet.setColumnWidths().asKeyValueRange())
        parts << QStringLiteral("col%1=%2").arg(column).arg(pixels);
    for (auto [row, pixels] : sheet.setRowHeights().asKeyValueRange())
        parts << QStringLiteral("row%1=%2").arg(row).arg(pixels);
    return parts.join(QLatin1Char(' '));
}
