// "Ejecución Presupuestaria": risk-management budget execution of 2010, and
// total and risk-management budget execution of 2011, in bolivianos.
#include "core/sheets/table_layout.h"
#include "core/sheets/table_step.h"

namespace {

using namespace table_layout;

// Column 0 is a margin; the layout uses columns 1 to 4.
const int kColumnWidths[] = {15, 150, 150, 150, 150, 150};
// With the title in row 1, rows 1, 2, 7 and 9 are the title, the 2010 band and the two 2011 bands
// (offsets 0, 1, 6 and 8).
const RowHeight kRowHeights[] = {{1, 30}, {2, 25}, {7, 30}, {9, 30}};

const CellStyle kBandStyle{.bold = true, .fontSize = 10, .fill = 34, .alignment = kCentred};
const CellStyle kColumnTitleStyle{.bold = true, .fill = 14, .alignment = kRightAligned};
const CellStyle kAmountStyle{.numberFormat = NumberFormat::TwoDecimals};
const CellStyle kLabelStyle{.alignment = kRightAligned};
const CellStyle kSourceStyle{.bold = true, .fill = 34, .alignment = kLeftAligned, .edges = kLeft | kTop | kBottom};
const CellStyle kSourceEndStyle{.edges = kTop | kRight | kBottom};
const CellStyle kClosingStyle{.edges = kTop};

// Offset 5 is left empty between the 2010 and 2011 parts. Each source text spans columns 1 and 2,
// and a second entry for column 2 adds the top, right and bottom edges that close its box.
const Cell kLayout[] = {
    {0, 1, 4, municipalityTitle(), {.bold = true, .fontSize = 15, .fontColour = 1, .fill = 49, .alignment = kCentred}},
    {1, 1, 4, text("EJECUCIÓN PRESUPUESTARIA GESTIÓN DEL RIESGO 2010 (Bs)"), kBandStyle},
    {2, 1, 1, titleField("presupuesto_vigente"), kColumnTitleStyle},
    {2, 2, 2, titleField("presupuesto_ejecutado"), kColumnTitleStyle},
    {2, 3, 3, titleField("saldo_por_ejecutar"), kColumnTitleStyle},
    {2, 4, 4, titleField("ejecucion_porcentaje"), kColumnTitleStyle},
    {3, 1, 1, field("presupuesto_vigente"), kAmountStyle},
    {3, 2, 2, field("presupuesto_ejecutado"), kAmountStyle},
    {3, 3, 3, field("saldo_por_ejecutar"), kAmountStyle},
    {3, 4, 4, field("ejecucion_porcentaje"), kAmountStyle},
    {4, 1, 2, text("FUENTE:  Ministerio de Economía y Finanzas Públicas, 2010"), kSourceStyle},
    {4, 2, 2, none(), kSourceEndStyle},
    {4, 3, 3, none(), kClosingStyle},
    {4, 4, 4, none(), kClosingStyle},
    {6, 1, 3, text("EJECUCIÓN PRESUPUESTARIA TOTAL 2011 (Bs)"), kBandStyle},
    {7, 1, 2, titleField("ejecucion_total_2011"), kLabelStyle},
    {7, 3, 3, field("ejecucion_total_2011"), kAmountStyle},
    {8, 1, 3, text("EJECUCIÓN PRESUPUESTARIA GESTIÓN DEL RIESGO 2011 (Bs)"), kBandStyle},
    {9, 1, 2, titleField("prevencion_2011"), kLabelStyle},
    {9, 3, 3, field("prevencion_2011"), kAmountStyle},
    {10, 1, 2, titleField("emergencias_2011"), kLabelStyle},
    {10, 3, 3, field("emergencias_2011"), kAmountStyle},
    {11, 1, 2, titleField("rehabilitacion_2011"), kLabelStyle},
    {11, 3, 3, field("rehabilitacion_2011"), kAmountStyle},
    {12, 1, 2, titleField("seguro_agrario_2011"), kLabelStyle},
    {12, 3, 3, field("seguro_agrario_2011"), kAmountStyle},
    {13, 1, 2, titleField("total_riesgo_2011"), kLabelStyle},
    {13, 3, 3, field("total_riesgo_2011"), kAmountStyle},
    {14, 1, 2, text("FUENTE:  Ministerio de Economía y Finanzas Públicas, 2011"), kSourceStyle},
    {14, 2, 2, none(), kSourceEndStyle},
    {14, 3, 3, none(), kClosingStyle},
};
// The offset of the plan's last row, the 2011 source line; the 2010 source line at offset 4 lies
// inside the table.
const int kSourceRow = 14;

} // namespace

void writeBudgetTable(TableContext& context)
{
    // Kept before the call because the frozen row is counted from the title.
    const int titleRow = context.row;
    writeSizedRecordTable(context, {kColumnWidths, kRowHeights, kLayout, kSourceRow, "ejecucion.verid"});
    // Offset 2 is the row of the 2010 column titles.
    context.sheet.setFrozen(titleRow + 2, 0);
}
