#pragma once

#include <QList>
#include <QString>

class SheetModel;

// One worksheet of a municipal report: the tab's caption and its sheet.
struct WorkbookSheet {
    QString name;
    const SheetModel* sheet = nullptr;
    bool gridLines = false; // the contacts sheet shows its grid
};

// Writes the sheets as a spreadsheet workbook (.xlsx) that keeps their look:
// texts, numbers with their formats, formulas with their values, fonts, fills,
// alignment, word break, edges, merges, column widths and row heights.
// A note, when given, goes in the empty first row above each sheet's tables.
// Throws std::runtime_error, with a message for the user, when the file cannot be written.
void writeWorkbook(const QString& path, const QList<WorkbookSheet>& sheets, const QString& note = {});

// The library's error in the user's words; in the messages of the workbooks written.
QString workbookErrorText(int libraryError);
