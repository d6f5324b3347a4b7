// "Gestión del Riesgo Agropecuario": extreme climatic events, emergency
// decrees and vulnerability indicators, one under the other. Each table is a
// heading, lines of a label (title field k) and a value (municipality field k),
// and a source line.
#include "core/sheets/table_layout.h"
#include "core/sheets/table_step.h"

#include <vector>

namespace {

using namespace table_layout;

const int kColumnWidths[] = {15, 150, 150, 150, 150, 150};
const RowHeight kRowHeights[] = {{1, 30}, {2, 25}};

const CellStyle kHeadingStyle{.bold = true, .fill = 14, .alignment = kCentred, .edges = kTop | kBottom};
const CellStyle kSourceStyle{.bold = true, .fill = 21, .alignment = kLeftAligned, .edges = kLeft | kTop | kBottom};

struct Line {
    bool bold;
    CellStyle value;
    const char* unit; // column 4, or nothing
};

struct LineTable {
    const char* heading;
    std::span<const Line> lines;
    const char* source;
    bool closesUnitColumn; // the source line's top edge runs on under the units
};

const Cell kEventsTitleRows[] = {
    {0, 1, 4, municipalityTitle(), {.bold = true, .fontSize = 15, .fontColour = 1, .fill = 21, .alignment = kCentred}},
    {1, 1, 4, text("INDICADORES PARA LA GESTIÓN DEL RIESGO AGROPECUARIO Y REDUCCIÓN DE DESASTRES"),
     {.bold = true, .fontSize = 10, .fill = 21, .alignment = kCentred}},
};

const Line kEventLines[] = {
    {false, {}, nullptr}, {false, {}, nullptr}, {false, {}, nullptr},
    {false, {}, nullptr}, {false, {}, nullptr}, {true, {.bold = true}, nullptr},
};

const CellStyle kDecreeValue{.alignment = kRightAligned};
const Line kDecreeLines[] = {
    {false, kDecreeValue, nullptr}, {false, kDecreeValue, nullptr}, {false, kDecreeValue, nullptr},
    {false, kDecreeValue, nullptr}, {false, kDecreeValue, nullptr}, {false, kDecreeValue, nullptr},
    {false, kDecreeValue, nullptr}, {false, kDecreeValue, nullptr},
};

const CellStyle kTwoDecimals{.numberFormat = NumberFormat::TwoDecimals};
const CellStyle kWholeNumber{.numberFormat = NumberFormat::WholeNumber};
const Line kIndicatorLines[] = {
    {false, kTwoDecimals, "%"},  // 1
    {false, kTwoDecimals, "%"},  // 2
    {false, kTwoDecimals, "%"},  // 3
    {false, kTwoDecimals, "%"},  // 4
    {false, kTwoDecimals, "%"},  // 5
    {false, kTwoDecimals, "%"},  // 6
    {false, kTwoDecimals, nullptr}, // 7
    {false, kTwoDecimals, nullptr}, // 8
    {false, kTwoDecimals, nullptr}, // 9
    {false, kTwoDecimals, nullptr}, // 10
    {false, kTwoDecimals, nullptr}, // 11
    {false, kTwoDecimals, nullptr}, // 12
    {false, kTwoDecimals, nullptr}, // 13
    {false, kTwoDecimals, nullptr}, // 14
    {false, kTwoDecimals, nullptr}, // 15
    {false, kWholeNumber, nullptr}, // 16
    {false, kWholeNumber, nullptr}, // 17
    {false, kTwoDecimals, "Bs"}, // 18
    {false, {.alignment = kRightAligned}, nullptr}, // 19
};

const LineTable kEvents{
    "SERIE HISTÓRICA, NÚMERO DE EVENTOS CLIMÁTICOS EXTREMOS REGISTRADOS DESDE EL 2002 AL 2010",
    kEventLines, "FUENTE:  Viceministerio de Defensa Civil, 2011", false};
const LineTable kDecrees{
    "SERIE HISTÓRICA, DECRETOS SUPREMOS DE EMERGENCIAS Y DESASTRES QUE INVOLUCRAN AL MUNICIPIO DESDE EL 2006 AL 2010",
    kDecreeLines, "FUENTE:  Korvan, Velto, 2011", false};
const LineTable kIndicators{"INDICADORES DE VULNERABILIDAD", kIndicatorLines,
                            "FUENTE:  Instituto Nacional de Estadística de Bolivia, 2011", true};

// The table's plan, its heading in row 0 and its source line last.
std::vector<Cell> planOf(const LineTable& table)
{
    std::vector<Cell> plan = {
        {0, 1, 4, text(table.heading), kHeadingStyle},
        {0, 2, 2, none(), {.edges = kTop | kBottom}},
        {0, 3, 3, none(), {.edges = kTop | kBottom}},
        {0, 4, 4, none(), {.edges = kTop | kBottom}},
    };
    int row = 1;
    for (const Line& line : table.lines) {
        const int k = row;
        plan.push_back({row, 1, 2, titleField(k), {.bold = line.bold, .alignment = kRightAligned}});
        plan.push_back({row, 3, 3, field(k), line.value});
        if (line.unit)
            plan.push_back({row, 4, 4, text(line.unit), {}});
        ++row;
    }
    plan.push_back({row, 1, 2, text(table.source), kSourceStyle});
    plan.push_back({row, 2, 2, none(), {.edges = kTop | kRight | kBottom}});
    plan.push_back({row, 3, 3, none(), {.edges = kTop}});
    if (table.closesUnitColumn)
        plan.push_back({row, 4, 4, none(), {.edges = kTop}});
    return plan;
}

// Writes the table from the counter's row; returns the source line's row.
int writeLineTable(TableContext& context, const LineTable& table)
{
    writeRecordTable(context, planOf(table), recordFileName(context));
    return context.row + int(table.lines.size()) + 1;
}

} // namespace

void writeEventsTable(TableContext& context)
{
    setColumnWidths(context.sheet, kColumnWidths);
    setRowHeights(context.sheet, kRowHeights);
    write(context.sheet, context.row, kEventsTitleRows, {.municipalityName = context.municipalityName});
    context.row += std::size(kEventsTitleRows);
    context.sheet.setFrozen(context.row, 0);
    context.row = writeLineTable(context, kEvents) + 1;
}

void writeDecreesTable(TableContext& context)
{
    context.row += 1;
    context.row = writeLineTable(context, kDecrees) + 1;
}

void writeIndicatorsTable(TableContext& context)
{
    context.row = writeLineTable(context, kIndicators);
}
