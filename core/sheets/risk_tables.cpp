// "Gestión del Riesgo Agropecuario": extreme climatic events, emergency
// decrees and vulnerability indicators, one under the other. Each table is a
// heading, lines of a field's title and its value for the municipality,
// and a source line.
#include "core/sheets/table_layout.h"
#include "core/sheets/table_step.h"

#include <vector>

namespace {

using namespace table_layout;

// Column 0 is a margin. The tables use columns 1 to 4, the fourth for units.
const int kColumnWidths[] = {15, 150, 150, 150, 150, 150};
const RowHeight kRowHeights[] = {{1, 30}, {2, 25}};

const CellStyle kHeadingStyle{.bold = true, .fill = 14, .alignment = kCentred, .edges = kTop | kBottom};
// Gives the source text its left, top and bottom edges; planOf adds the right edge on column 2.
const CellStyle kSourceStyle{.bold = true, .fill = 21, .alignment = kLeftAligned, .edges = kLeft | kTop | kBottom};

// The title spans columns 1 to 2 and the value sits in column 3. bold affects only the title,
// while value carries the value cell's own style.
struct Line {
    const char* field; // shown beside its title
    bool bold;
    CellStyle value;
    const char* unit; // column 4, or nothing
};

// closesUnitColumn is set only for kIndicators, the one table whose lines carry unit texts.
struct LineTable {
    const char* fileName; // whose schema names the lines' fields
    const char* heading;
    std::span<const Line> lines;
    const char* source;
    bool closesUnitColumn; // the source line's top edge runs on under the units
};

// Written only by writeEventsTable, above the first table.
const Cell kEventsTitleRows[] = {
    {0, 1, 4, municipalityTitle(), {.bold = true, .fontSize = 15, .fontColour = 1, .fill = 21, .alignment = kCentred}},
    {1, 1, 4, text("INDICADORES PARA LA GESTIÓN DEL RIESGO AGROPECUARIO Y REDUCCIÓN DE DESASTRES"),
     {.bold = true, .fontSize = 10, .fill = 21, .alignment = kCentred}},
};

// Only total_eventos is bold, in both its title and its value.
const Line kEventLines[] = {
    {"sequias", false, {}, nullptr},        {"heladas", false, {}, nullptr},
    {"granizadas", false, {}, nullptr},     {"inundaciones", false, {}, nullptr},
    {"deslizamientos", false, {}, nullptr}, {"total_eventos", true, {.bold = true}, nullptr},
};

const CellStyle kDecreeValue{.alignment = kRightAligned};
const Line kDecreeLines[] = {
    {"decreto_2006", false, kDecreeValue, nullptr},   {"decreto_2007", false, kDecreeValue, nullptr},
    {"decreto_2008", false, kDecreeValue, nullptr},   {"decreto_2009", false, kDecreeValue, nullptr},
    {"decreto_2010", false, kDecreeValue, nullptr},   {"total_decretos", false, kDecreeValue, nullptr},
    {"familias_afectadas", false, kDecreeValue, nullptr}, {"evento_principal", false, kDecreeValue, nullptr},
};

const CellStyle kTwoDecimals{.numberFormat = NumberFormat::TwoDecimals};
const CellStyle kWholeNumber{.numberFormat = NumberFormat::WholeNumber};
// Nineteen lines, so the indicators source line falls at heading + 20.
const Line kIndicatorLines[] = {
    {"pobreza", false, kTwoDecimals, "%"},
    {"sin_agua", false, kTwoDecimals, "%"},
    {"sin_electricidad", false, kTwoDecimals, "%"},
    {"ocupados_agricultura", false, kTwoDecimals, "%"},
    {"superficie_riego", false, kTwoDecimals, "%"},
    {"superficie_erosion", false, kTwoDecimals, "%"},
    {"amenaza_sequia", false, kTwoDecimals, nullptr},
    {"amenaza_helada", false, kTwoDecimals, nullptr},
    {"amenaza_inundacion", false, kTwoDecimals, nullptr},
    {"amenaza_granizada", false, kTwoDecimals, nullptr},
    {"vulnerabilidad_social", false, kTwoDecimals, nullptr},
    {"vulnerabilidad_productiva", false, kTwoDecimals, nullptr},
    {"capacidad_respuesta", false, kTwoDecimals, nullptr},
    {"riesgo_agropecuario", false, kTwoDecimals, nullptr},
    {"densidad_poblacion", false, kTwoDecimals, nullptr},
    {"poblacion", false, kWholeNumber, nullptr},
    {"unidades_productivas", false, kWholeNumber, nullptr},
    {"perdidas_eventos", false, kTwoDecimals, "Bs"},
    {"nivel_riesgo", false, {.alignment = kRightAligned}, nullptr},
};

const LineTable kEvents{"eventos.verid",
    "SERIE HISTÓRICA, NÚMERO DE EVENTOS CLIMÁTICOS EXTREMOS REGISTRADOS DESDE EL 2002 AL 2010",
    kEventLines, "FUENTE:  Viceministerio de Defensa Civil, 2011", false};
const LineTable kDecrees{"emergencia.verid",
    "SERIE HISTÓRICA, DECRETOS SUPREMOS DE EMERGENCIAS Y DESASTRES QUE INVOLUCRAN AL MUNICIPIO DESDE EL 2006 AL 2010",
    kDecreeLines, "FUENTE:  Korvan, Velto, 2011", false};
const LineTable kIndicators{"indicadoresriesgo.verid", "INDICADORES DE VULNERABILIDAD", kIndicatorLines,
                            "FUENTE:  Instituto Nacional de Estadística de Bolivia, 2011", true};

// The table's plan, its heading in row 0 and its source line last.
std::vector<Cell> planOf(const LineTable& table)
{
    // The heading spans columns 1 to 4. The extra entries give columns 2 to 4 their top and bottom
    // edges.
    std::vector<Cell> plan = {
        {0, 1, 4, text(table.heading), kHeadingStyle},
        {0, 2, 2, none(), {.edges = kTop | kBottom}},
        {0, 3, 3, none(), {.edges = kTop | kBottom}},
        {0, 4, 4, none(), {.edges = kTop | kBottom}},
    };
    // Lines take offsets 1 to n in order, so after the loop row is n + 1, the source line.
    int row = 1;
    for (const Line& line : table.lines) {
        // Titles are right-aligned against the value in column 3.
        plan.push_back({row, 1, 2, titleField(line.field), {.bold = line.bold, .alignment = kRightAligned}});
        plan.push_back({row, 3, 3, field(line.field), line.value});
        // Lines without a unit leave column 4 empty.
        if (line.unit)
            plan.push_back({row, 4, 4, text(line.unit), {}});
        ++row;
    }
    // The source text spans columns 1 to 2. Column 2 gets the closing right edge and column 3 a
    // top edge.
    plan.push_back({row, 1, 2, text(table.source), kSourceStyle});
    plan.push_back({row, 2, 2, none(), {.edges = kTop | kRight | kBottom}});
    plan.push_back({row, 3, 3, none(), {.edges = kTop}});
    // Only the indicators table carries the top edge on under its units in column 4.
    if (table.closesUnitColumn)
        plan.push_back({row, 4, 4, none(), {.edges = kTop}});
    return plan;
}

// Writes the table from the counter's row; returns the source line's row.
int writeLineTable(TableContext& context, const LineTable& table)
{
    writeRecordTable(context, planOf(table), QString::fromLatin1(table.fileName));
    // Offset n + 1 from the heading: the six event lines put the source line at heading + 7.
    return context.row + int(table.lines.size()) + 1;
}

} // namespace

void writeEventsTable(TableContext& context)
{
    // Only this writer sets widths and heights and writes the municipality title. The decree and
    // indicator writers add neither and rely on it having run first.
    setColumnWidths(context.sheet, kColumnWidths);
    setRowHeights(context.sheet, kRowHeights);
    write(context.sheet, context.row, kEventsTitleRows, {.municipalityName = context.municipalityName});
    // Two title rows, so the events heading sits two rows below the municipality title.
    context.row += std::size(kEventsTitleRows);
    // Passes the row of the events heading, just below the title rows.
    context.sheet.setFrozen(context.row, 0);
    // The counter ends one row past the events source line.
    context.row = writeLineTable(context, kEvents) + 1;
}

void writeDecreesTable(TableContext& context)
{
    // Together with the +1 left by the events writer, the heading lands two rows below the events
    // source line with one blank row between: source on row 10, heading on row 12.
    context.row += 1;
    context.row = writeLineTable(context, kDecrees) + 1;
}

void writeIndicatorsTable(TableContext& context)
{
    // No gap is added, so the indicators heading sits on the row right after the decrees source
    // line. The counter ends on the indicators source line itself.
    context.row = writeLineTable(context, kIndicators);
}
