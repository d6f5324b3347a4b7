#pragma once

#include <QList>

class SheetModel;

// Rows first to last, both included; empty when last < first.
struct RowRange {
    int first = 0;
    int last = -1;
    bool isEmpty() const { return last < first; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

// The rows one printed page shows: the title rows repeated at its top (none on the first
// page), then its own rows.
struct SheetPage {
    RowRange titles;
    RowRange rows;
    friend bool operator==(const SheetPage&, const SheetPage&) = default;
};

// Splits `rows` into pages `pageHeight` sheet pixels high, breaking only between rows and never
// inside a merge that spans rows. The first `titleRowCount` rows (widened to a whole merge they
// cut) start every page after the first, unless they take more than half a page. Rows taller
// than a page get a page of their own and stand out of it; so do rows that fit a page only
// without the titles, which that page leaves off. Nothing for empty rows.
QList<SheetPage> splitIntoPages(const SheetModel& sheet, RowRange rows, int titleRowCount, double pageHeight);
