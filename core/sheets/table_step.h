#pragma once

#include "core/records/record_file.h"
#include "core/sheets/sheet_model.h"
#include "core/sheets/tab_table.h"

#include <QString>

#include <span>

// What a table writer gets: the open file with the municipality found in it,
// the sheet, the municipality's name and the row counter the tables of one
// tab share.
struct TableContext {
    SheetModel& sheet;
    RecordFile& file;
    int municipalityRecord;
    const QString& municipalityName;
    int& row; // the next row to write; each writer moves it on
};

using TableWriter = void (*)(TableContext& context);

// One writer per table, each in a file of its own.
void writeAgriculturalTable(TableContext& context);
void writeHeadCountTable(TableContext& context);
void writeMeatTable(TableContext& context);
void writeMilkTable(TableContext& context);
void writeEggTable(TableContext& context);
void writeLeatherTable(TableContext& context);
void writeFibreTable(TableContext& context);
void writeBudgetTable(TableContext& context);
void writeEventsTable(TableContext& context);
void writeDecreesTable(TableContext& context);
void writeIndicatorsTable(TableContext& context);
void writeContactsTable(TableContext& context);

enum class RowCounter {
    Reset,  // the first table of a tab starts in row 1
    Keep,   // continues below the table before
    AddOne, // one row more, whether or not the file is there
};

enum class TabRule {
    HideThenShow,          // first file of the tab: hidden after opening, shown when the municipality is found
    HideBeforeOpenThenShow, // the same, hidden before the file is opened
    Show,                  // shown when the municipality is found, never hidden
    Leave,                 // writes into the tab's sheet, its visibility untouched
};

// Which record file fills which tab with which writer, and how the tab's rows and visibility follow.
struct TableStep {
    const char* fileName;
    PanelTab tab;
    RowCounter counter;
    TabRule tabRule;
    TableWriter write;
};

// The twelve tables in the order a load writes them.
std::span<const TableStep> tableSteps();
// The writer of the table a record file fills (its name in bases/); null for a file no tab reads.
TableWriter tableWriterFor(const QString& fileName);
