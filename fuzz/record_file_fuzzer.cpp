// Arbitrary bytes as a record data file, read the way a panel load reads one: open it (the count
// record), find a municipality, read its items, and write every table from it. A damaged file
// may only end in the reader's two errors; anything else is a finding.
#include "fuzz/scratch_file.h"
#include "core/records/record_file.h"
#include "core/sheets/sheet_model.h"
#include "core/sheets/table_step.h"

#include <QLocale>
#include <cstdlib>

namespace {

// The code the seeds hold; the fuzzer finds others by mutating the keys.
const QString kCode = QStringLiteral("010101");
const QString kName = QStringLiteral("Caiza \"D\"");

const TableWriter kWriters[] = {
    writeAgriculturalTable, writeHeadCountTable, writeMeatTable,    writeMilkTable,
    writeEggTable,          writeLeatherTable,   writeFibreTable,   writeBudgetTable,
    writeEventsTable,       writeDecreesTable,   writeIndicatorsTable, writeContactsTable,
};

void showEveryCell(const SheetModel& sheet)
{
    for (const CellRef& cell : sheet.usedCells())
        sheet.displayText(cell);
}

void readAsTheLoaderDoes(const QString& path)
{
    RecordFile file(path);
    (void)file.recordCount();
    const std::optional<int> municipality = file.FindMunicipalityRecord(kCode);
    if (!municipality)
        return;
    (void)file.ReadItemRecords(*municipality);
    for (TableWriter write : kWriters) {
        SheetModel sheet;
        sheet.setLocale(QLocale(QLocale::Spanish, QLocale::Bolivia));
        int row = 1;
        TableContext context{sheet, file, *municipality, kName, row};
        write(context);
        sheet.recalculate();
        showEveryCell(sheet);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = scratchFilePath("record.verid");
    writeScratchFile(path, data, size);
    try {
        readAsTheLoaderDoes(path);
    } catch (const RecordFileIoError&) {
    } catch (const RecordFileConversionError&) {
    }
    return 0;
}
