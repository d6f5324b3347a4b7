// "Contactos Municipales": the town hall's contact details on one line.
#include "core/sheets/table_layout.h"
#include "core/sheets/table_step.h"

namespace {

using namespace table_layout;

// Column 0 is a margin; columns 1 to 5 hold the five details.
const int kColumnWidths[] = {15, 150, 150, 150, 150, 150};
const RowHeight kRowHeights[] = {{1, 30}, {2, 25}};

const CellStyle kTitleStyle{.bold = true, .fill = 14, .alignment = kCentred};
const CellStyle kDetailStyle{.alignment = kCentred, .wordBreak = true}; // long addresses wrap

// The source text spans columns 1 to 3. The entries for columns 2 and 3 add the edges that box it,
// and columns 4 and 5 get only a top edge.
const Cell kLayout[] = {
    {0, 1, 5, municipalityTitle(), {.bold = true, .fontSize = 15, .fontColour = 1, .fill = 36, .alignment = kCentred}},
    {1, 1, 5, text("CONTACTOS EN LA ALCALDÍA"),
     {.bold = true, .fontSize = 10, .fill = 36, .alignment = kCentred, .wordBreak = true}},
    {2, 1, 1, titleField("entidad"), kTitleStyle},
    {2, 2, 2, titleField("direccion"), kTitleStyle},
    {2, 3, 3, titleField("telefono"), kTitleStyle},
    {2, 4, 4, titleField("correo"), kTitleStyle},
    {2, 5, 5, titleField("pagina_web"), kTitleStyle},
    {3, 1, 1, field("entidad"), kDetailStyle},
    {3, 2, 2, field("direccion"), kDetailStyle},
    {3, 3, 3, field("telefono"), kDetailStyle},
    {3, 4, 4, field("correo"), kDetailStyle},
    {3, 5, 5, field("pagina_web"), kDetailStyle},
    {4, 1, 3, text("FUENTE:  Federación de Asociaciones Municipales de Bolivia, 2011"),
     {.bold = true, .fill = 36, .alignment = kLeftAligned, .edges = kLeft | kTop | kBottom}},
    {4, 2, 2, none(), {.edges = kTop | kBottom}},
    {4, 3, 3, none(), {.edges = kTop | kRight | kBottom}},
    {4, 4, 4, none(), {.edges = kTop}},
    {4, 5, 5, none(), {.edges = kTop}},
};
// The offset of the source line, the plan's last row.
const int kSourceRow = 4;

} // namespace

void writeContactsTable(TableContext& context)
{
    // Kept before the call because the frozen row is counted from the title.
    const int titleRow = context.row;
    writeSizedRecordTable(context, {kColumnWidths, kRowHeights, kLayout, kSourceRow, "alcaldes.verid"});
    // titleRow + 3 is the details row, offset 3 in the plan.
    context.sheet.setFrozen(titleRow + 3, 2);
}
