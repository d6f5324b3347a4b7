// "Producción Pecuaria", first table: the eight head counts and their total.
#include "core/sheets/table_layout.h"
#include "core/sheets/table_step.h"

namespace {

using namespace table_layout;

// Column 0 is a margin. The counts sit in columns 1 to 4, which the total's formula writes as B to
// E.
const int kColumnWidths[] = {15, 130, 130, 130, 130, 130};
const RowHeight kRowHeights[] = {{1, 30}, {2, 25}};

const CellStyle kCountTitleStyle{.bold = true, .fill = 14, .alignment = kRightAligned};
// With the title in sheet row 1, the counts at offsets 3 and 5 land in rows 4 and 6, which
// formulas write as 5 and 7.
const CellStyle kCountStyle{.numberFormat = NumberFormat::WholeNumber};

// The total's references are fixed: this table always starts in row 1.
const Cell kLayout[] = {
    {0, 1, 4, municipalityTitle(), {.bold = true, .fontSize = 15, .fontColour = 1, .fill = 44, .alignment = kCentred}},
    {1, 1, 2, text("TOTAL DE CABEZAS DE GANADO:"), {.bold = true, .fill = 44, .alignment = kRightAligned}},
    {1, 3, 3, formula("=B5+C5+D5+E5+B7+C7+D7+E7"), {.bold = true, .fontSize = 10, .alignment = kCentred, .numberFormat = NumberFormat::WholeNumber}},
    {2, 1, 1, titleField("bovinos"), kCountTitleStyle},
    {2, 2, 2, titleField("ovinos"), kCountTitleStyle},
    {2, 3, 3, titleField("porcinos"), kCountTitleStyle},
    {2, 4, 4, titleField("caprinos"), kCountTitleStyle},
    {3, 1, 1, field("bovinos"), kCountStyle},
    {3, 2, 2, field("ovinos"), kCountStyle},
    {3, 3, 3, field("porcinos"), kCountStyle},
    {3, 4, 4, field("caprinos"), kCountStyle},
    {4, 1, 1, titleField("llamas"), kCountTitleStyle},
    {4, 2, 2, titleField("alpacas"), kCountTitleStyle},
    {4, 3, 3, titleField("equinos"), kCountTitleStyle},
    {4, 4, 4, titleField("aves_corral"), kCountTitleStyle},
    {5, 1, 1, field("llamas"), kCountStyle},
    {5, 2, 2, field("alpacas"), kCountStyle},
    {5, 3, 3, field("equinos"), kCountStyle},
    {5, 4, 4, field("aves_corral"), kCountStyle},
    {6, 1, 1, text("FUENTE:  Korvan, 2006"), {.bold = true, .fill = 44, .alignment = kLeftAligned, .edges = kBox}},
    {6, 2, 2, text("Nota. Los datos son referenciales en base al Catastro Ganadero SENASAG 2006."), {.edges = kTop}},
    {6, 3, 3, none(), {.edges = kTop}},
    {6, 4, 4, none(), {.edges = kTop}},
};
// The offset of the source line, the plan's last row.
const int kSourceRow = 6;
// The formula cell at offset 1, column 3.
const CellRef kTotalCell{3, 1}; // from the plan's first row

} // namespace

void writeHeadCountTable(TableContext& context)
{
    const int titleRow = context.row;
    writeSizedRecordTable(context, {kColumnWidths, kRowHeights, kLayout, kSourceRow, "ganado.verid"});
    // Turns the plan offset into a sheet row and names the cell total_cabezas. With titleRow 1
    // this is column 3, row 2, which is D3 in formulas.
    context.sheet.noteDataField({kTotalCell.column, titleRow + kTotalCell.row}, {QStringLiteral("total_cabezas"), {}});
    // Called after the counts and the formula are all written.
    context.sheet.recalculate();
    // titleRow + 1 is the row of the total, just under the title.
    context.sheet.setFrozen(titleRow + 1, 2);
}
