// "Producción Agrícola": the municipality's crops under their categories,
// with the totals the file gives for the municipality and a source line.
#include "core/sheets/table_layout.h"
#include "core/sheets/table_step.h"

namespace {

using namespace table_layout;

// Columns 2 to 5 are printed with WholeNumber or TwoDecimals by field, the same in the totals row
// and in every item row.
const char kFileName[] = "agricola.verid"; // whose schema names the fields below
const int kCategoryFill = 14;

// One width per sheet column from column 0. Column 0 stays a narrow margin because every cell
// below starts at column 1.
const int kColumnWidths[] = {15, 130, 140, 110, 90, 130};
const RowHeight kRowHeights[] = {{1, 30}, {2, 25}};

// Each entry gives the row offset, the first and last column it spans, the content and the style.
// The title spans columns 1 to 5, the width of the table.
const Cell kTitleRow[] = {
    {0, 1, 5, municipalityTitle(), {.bold = true, .fontSize = 15, .fontColour = 1, .fill = 42, .alignment = kCentred}},
};

const Cell kHeaderRow[] = {
    {0, 1, 1, titleField("cultivo"), {.bold = true, .fill = 42}},
    {0, 2, 2, titleField("superficie"), {.bold = true, .fill = 42, .alignment = kRightAligned}},
    {0, 3, 3, titleField("rendimiento"), {.bold = true, .fill = 42, .alignment = kRightAligned}},
    {0, 4, 4, titleField("produccion"), {.bold = true, .fill = 42, .alignment = kRightAligned}},
    {0, 5, 5, titleField("valor"), {.bold = true, .fill = 42, .alignment = kRightAligned}},
};

const Cell kTotalsRow[] = {
    {0, 1, 1, text("TOTALES"), {.bold = true}},
    {0, 2, 2, field("superficie"), {.bold = true, .numberFormat = NumberFormat::WholeNumber}},
    {0, 3, 3, field("rendimiento"), {.bold = true, .numberFormat = NumberFormat::TwoDecimals}},
    {0, 4, 4, field("produccion"), {.bold = true, .numberFormat = NumberFormat::WholeNumber}},
    {0, 5, 5, field("valor"), {.bold = true, .numberFormat = NumberFormat::TwoDecimals}},
};

const Cell kItemRow[] = {
    {0, 1, 1, field("cultivo"), {}},
    {0, 2, 2, field("superficie"), {.numberFormat = NumberFormat::WholeNumber}},
    {0, 3, 3, field("rendimiento"), {.numberFormat = NumberFormat::TwoDecimals}},
    {0, 4, 4, field("produccion"), {.numberFormat = NumberFormat::WholeNumber}},
    {0, 5, 5, field("valor"), {.numberFormat = NumberFormat::TwoDecimals}},
};

const Cell kSourceRow[] = {
    {0, 1, 1, text("FUENTE:  Sorbel, 2011"), {.bold = true, .fill = 42, .alignment = kLeftAligned, .edges = kBox}},
    {0, 2, 2, text("Nota. Los datos son referenciales en base a PDMs."), {.edges = kTop}},
    {0, 3, 3, none(), {.edges = kTop}},
    {0, 4, 4, none(), {.edges = kTop}},
    {0, 5, 5, none(), {.edges = kTop}},
};

} // namespace

void writeAgriculturalTable(TableContext& context)
{
    SheetModel& sheet = context.sheet;
    // Each write here leaves the counter on the next free row. The title takes the municipality
    // name rather than a record.
    write(sheet, context.row++, kTitleRow, {.municipalityName = context.municipalityName});
    setColumnWidths(sheet, kColumnWidths);
    setRowHeights(sheet, kRowHeights);

    // Record 1 is read as the field titles the header row shows.
    const Record titles = context.file.read(1);
    const QString fileName = QString::fromLatin1(kFileName);
    write(sheet, context.row++, kHeaderRow, {.titles = &titles, .fileName = fileName});
    // context.row already points past the header, at the totals row.
    sheet.setFrozen(context.row, 2);
    // The totals are the file's own, not sums of the rows below.
    const Record totals = context.file.read(context.municipalityRecord);
    write(sheet, context.row++, kTotalsRow, {.record = &totals, .fileName = fileName});

    // One row per item record of the municipality. Category items get kCategoryFill and the others
    // -1, so categories stand apart from their crops.
    for (const ItemRecord& item : context.file.ReadItemRecords(context.municipalityRecord))
        write(sheet, context.row++, kItemRow, {.record = &item.record, .fileName = fileName, .itemRecord = true},
              item.category ? kCategoryFill : -1);

    // Written without advancing the counter, so context.row ends on the source line.
    write(sheet, context.row, kSourceRow, {});
}
