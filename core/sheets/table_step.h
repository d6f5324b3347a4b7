#pragma once

#include "core/records/record_file.h"
#include "core/sheets/sheet_model.h"

#include <QString>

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
