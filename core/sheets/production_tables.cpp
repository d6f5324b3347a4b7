// "Producción Pecuaria", the production tables: meat, milk, eggs, leather and
// fibre, each two rows below the table above it.
#include "core/sheets/table_layout.h"
#include "core/sheets/table_step.h"

#include <vector>

namespace {

using namespace table_layout;

const int kCategoryFill = 14;
const int kGapRows = 2; // from the source line above to this table's title

// One table's description; the shared row plans are cut to lastColumn and filled from its arrays.
struct ProductionTable {
    const char* fileName; // whose schema names the fields
    const char* title;
    int lastColumn;
    NumberFormat formats[4];  // of columns 2 to lastColumn
    const char* fields[5];    // of columns 1 to lastColumn
};

// W and D keep the format lists below short.
constexpr NumberFormat W = NumberFormat::WholeNumber, D = NumberFormat::TwoDecimals;
const ProductionTable kMeat{"carne.verid", "PRODUCCIÓN DE CARNE", 5, {W, D, D, D},
                            {"especie", "cabezas_faenadas", "peso_vivo", "produccion_carne", "precio_carne"}};
// Milk, eggs and leather list three formats and four fields. Their last slots are
// value-initialised and never read, since their columns stop at lastColumn 4.
const ProductionTable kMilk{"leche.verid", "PRODUCCIÓN DE LECHE", 4, {W, W, D},
                            {"especie", "animales_ordeno", "produccion_leche", "precio_leche"}};
const ProductionTable kEggs{"huevo.verid", "PRODUCCIÓN DE HUEVO", 4, {W, D, W},
                            {"especie", "aves_postura", "precio_maple", "produccion_huevo"}};
const ProductionTable kLeather{"cuero.verid", "PRODUCCIÓN DE CUERO", 4, {W, D, W},
                               {"especie", "cueros", "precio_cuero", "cueros_comercializados"}};
const ProductionTable kFibre{"fibra.verid", "PRODUCCIÓN DE FIBRA", 5, {W, D, W, W},
                             {"especie", "animales_esquilados", "fibra_por_animal", "produccion_fibra", "fibra_comercializada"}};

// The rows of the widest table; narrower tables drop the columns beyond their last, and each
// table puts its own fields in the columns.
const Cell kHeaderRow[] = {
    {0, 1, 1, none(), {.bold = true, .fill = 39}},
    {0, 2, 2, none(), {.bold = true, .fill = 39, .alignment = kRightAligned}},
    {0, 3, 3, none(), {.bold = true, .fill = 39, .alignment = kRightAligned}},
    {0, 4, 4, none(), {.bold = true, .fill = 39, .alignment = kRightAligned}},
    {0, 5, 5, none(), {.bold = true, .fill = 39, .alignment = kRightAligned}},
};

// Placeholders only: itemRowOf replaces every content and number format.
const Cell kItemRow[] = {
    {0, 1, 1, none(), {}}, {0, 2, 2, none(), {}}, {0, 3, 3, none(), {}},
    {0, 4, 4, none(), {}}, {0, 5, 5, none(), {}},
};

const Cell kSourceRow[] = {
    {0, 1, 1, text("FUENTE:  Sorbel, 2011"), {.bold = true, .fill = 39, .alignment = kLeftAligned, .edges = kBox}},
    {0, 2, 2, text("Nota. Los datos son referenciales en base a PDMs."), {.edges = kTop}},
    {0, 3, 3, none(), {.edges = kTop}},
    {0, 4, 4, none(), {.edges = kTop}},
    {0, 5, 5, none(), {.edges = kTop}},
};

// Keeps plan order and drops each cell whose column is past lastColumn. For milk, with lastColumn
// 4, the column 5 cells go.
std::vector<Cell> narrowed(std::span<const Cell> plan, const ProductionTable& table)
{
    std::vector<Cell> cells;
    for (const Cell& cell : plan)
        if (cell.column <= table.lastColumn)
            cells.push_back(cell);
    return cells;
}

// Column n shows the title of fields[n-1]: meat column 3 shows the title of peso_vivo.
std::vector<Cell> headerRowOf(const ProductionTable& table)
{
    std::vector<Cell> cells = narrowed(kHeaderRow, table);
    for (Cell& cell : cells)
        cell.content = titleField(table.fields[cell.column - 1]);
    return cells;
}

// Column 1 holds the species and keeps no number format. Columns 2 and up take formats[n-2], so
// meat column 3 shows peso_vivo with two decimals.
std::vector<Cell> itemRowOf(const ProductionTable& table)
{
    std::vector<Cell> cells = narrowed(kItemRow, table);
    for (Cell& cell : cells) {
        cell.content = field(table.fields[cell.column - 1]);
        if (cell.column >= 2)
            cell.style.numberFormat = table.formats[cell.column - 2];
    }
    return cells;
}

void writeProductionTable(TableContext& context, const ProductionTable& table)
{
    SheetModel& sheet = context.sheet;
    // The counter arrives on the previous table's source line, so adding 2 leaves one blank row:
    // source on row 20, title on row 22.
    context.row += kGapRows;
    // The title spans exactly the table's columns, 1 to lastColumn.
    const Cell titleRow[] = {
        {0, 1, table.lastColumn, text(table.title), {.bold = true, .fontSize = 10, .fill = 39, .alignment = kCentred}},
    };
    write(sheet, context.row++, titleRow, {});
    // Record 1 holds the field titles the header row shows.
    const Record titles = context.file.read(1);
    const QString fileName = QString::fromLatin1(table.fileName);
    write(sheet, context.row++, headerRowOf(table), {.titles = &titles, .fileName = fileName});

    // Built once and reused for every item row.
    const std::vector<Cell> itemRow = itemRowOf(table);
    // Category items get kCategoryFill and the others -1.
    for (const ItemRecord& item : context.file.ReadItemRecords(context.municipalityRecord))
        write(sheet, context.row++, itemRow, {.record = &item.record, .fileName = fileName, .itemRecord = true},
              item.category ? kCategoryFill : -1);

    // The counter is left on the source line, which the next table's gap counts from.
    write(sheet, context.row, narrowed(kSourceRow, table), {});
}

} // namespace

// Each writer adds its table below the current counter and leaves the counter on that table's
// source line.
void writeMeatTable(TableContext& context)
{
    writeProductionTable(context, kMeat);
}

void writeMilkTable(TableContext& context)
{
    writeProductionTable(context, kMilk);
}

void writeEggTable(TableContext& context)
{
    writeProductionTable(context, kEggs);
}

void writeLeatherTable(TableContext& context)
{
    writeProductionTable(context, kLeather);
}

void writeFibreTable(TableContext& context)
{
    writeProductionTable(context, kFibre);
}
