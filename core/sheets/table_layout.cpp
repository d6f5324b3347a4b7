/*
 * Fills a sheet from a plan of cells. write() walks each planned cell and turns its content into
 * text or a formula from the given sources. It notes the record field behind each field cell,
 * applies the cell's style with an optional fill for every cell, and merges cells that span
 * several columns. writeRecordTable reads the title record (record 1) and the municipality's
 * record from the context's file and passes them as sources. writeSizedRecordTable sets column
 * widths and row heights first, then writes, then moves the shared row counter on.
 */
#include "core/sheets/table_layout.h"

#include "core/records/record_schema.h"


#include <stdexcept>

namespace table_layout {
namespace {

const char kTitlePrefix[] = "Municipio ";

// Looks the field id up in the schema of sources.fileName and returns its position in the record.
// A missing id, a field absent from that file's schema or a sum field throws std::logic_error,
// since a plan's field must hold a place in the record.
int fieldIndex(const Content& content, const Sources& sources)
{
    const RecordField* field
        = content.fieldId ? recordField(sources.fileName, QString::fromLatin1(content.fieldId)) : nullptr;
    if (!field || field->isSum())
        throw std::logic_error(std::string("plan con un campo sin lugar en el registro: ") + (content.fieldId ? content.fieldId : "?"));
    return field->index;
}

// Text and formulas are both taken verbatim as UTF-8. The switch covers every Source, so the final
// return is reached only with a value outside the enum.
QString contentText(const Content& content, const Sources& sources)
{
    switch (content.source) {
    case Source::None:
        return {};
    case Source::Text:
    case Source::Formula:
        return QString::fromUtf8(content.text);
    case Source::TitleField:
        // Title and value cells share fieldIndex: the same id picks the title from the title
        // record and the value from the value record. Either record pointer missing throws.
        if (!sources.titles)
            throw std::logic_error("plan sin registro de títulos");
        return (*sources.titles)[fieldIndex(content, sources)];
    case Source::Field:
        if (!sources.record)
            throw std::logic_error("plan sin registro");
        return (*sources.record)[fieldIndex(content, sources)];
    case Source::MunicipalityTitle:
        // For a municipality named "La Paz" this gives "Municipio La Paz".
        return QString::fromLatin1(kTitlePrefix) + sources.municipalityName;
    }
    return {};
}

// Sets only what the style asks for. A font size of 0 or less, a negative colour or fill, and
// General alignment or number format leave the sheet's value as it was. Edges are tried as Edge
// values 0 to 3.
void applyStyle(SheetModel& sheet, CellRef cell, const CellStyle& style)
{
    if (style.bold)
        sheet.setBold(cell);
    if (style.fontSize > 0)
        sheet.setFontSize(cell, style.fontSize);
    if (style.fontColour >= 0)
        sheet.setFontColour(cell, style.fontColour);
    if (style.fill >= 0)
        sheet.setFill(cell, style.fill);
    if (style.alignment != HorizontalAlignment::General)
        sheet.setAlignment(cell, style.alignment);
    if (style.numberFormat != NumberFormat::General)
        sheet.setNumberFormat(cell, style.numberFormat);
    if (style.wordBreak)
        sheet.setWordBreak(cell);
    for (int edge = 0; edge < 4; ++edge)
        if (style.hasEdge(Edge(edge)))
            sheet.setEdge(cell, Edge(edge));
}

} // namespace

void write(SheetModel& sheet, int firstRow, std::span<const Cell> plan, const Sources& sources, int fill)
{
    for (const Cell& planned : plan) {
        // Plan rows are relative: planned row 2 written with firstRow 5 lands on sheet row 7.
        const CellRef cell{planned.column, firstRow + planned.row};
        // Content None writes nothing but still gets the style below, so empty styled cells such
        // as borders can be planned.
        if (planned.content.source == Source::Formula)
            sheet.setFormula(cell, contentText(planned.content, sources));
        else if (planned.content.source != Source::None)
            sheet.setText(cell, contentText(planned.content, sources));
        // A field is noted only when a file name is given. With itemRecord set, the item key is
        // taken from field 0 of the value record.
        if (planned.content.source == Source::Field && !sources.fileName.isEmpty())
            if (const RecordField* field = recordFieldAt(sources.fileName, fieldIndex(planned.content, sources)))
                sheet.noteDataField(cell, {field->id, sources.itemRecord ? itemKeyOf((*sources.record)[0]) : QString()});
        CellStyle style = planned.style;
        // A fill passed to write() replaces the plan's own fill on every cell.
        if (fill >= 0)
            style.fill = fill;
        applyStyle(sheet, cell, style);
        // The merge covers only this row, from column to lastColumn.
        if (planned.lastColumn > planned.column)
            sheet.merge({planned.column, cell.row, planned.lastColumn, cell.row});
    }
}

void setColumnWidths(SheetModel& sheet, std::span<const int> widthsFromColumn0)
{
    // Width i goes to column i, starting at column 0.
    for (std::size_t column = 0; column < widthsFromColumn0.size(); ++column)
        sheet.setColumnWidth(int(column), widthsFromColumn0[column]);
}

void setRowHeights(SheetModel& sheet, std::span<const RowHeight> heights)
{
    for (const RowHeight& height : heights)
        sheet.setRowHeight(height.row, height.pixels);
}

void writeRecordTable(TableContext& context, std::span<const Cell> plan, const QString& fileName)
{
    // Record 1 holds the fields' titles.
    const Record titles = context.file.read(1);
    const Record values = context.file.read(context.municipalityRecord);
    write(context.sheet, context.row, plan,
          {.titles = &titles, .record = &values, .municipalityName = context.municipalityName,
           .fileName = fileName});
}

void writeSizedRecordTable(TableContext& context, const SizedRecordTable& table)
{
    setColumnWidths(context.sheet, table.columnWidths);
    setRowHeights(context.sheet, table.rowHeights);
    writeRecordTable(context, table.layout, QString::fromLatin1(table.fileName));
    // With the counter at 3 and sourceRow 10, the next table starts at row 13.
    context.row += table.sourceRow;
}

} // namespace table_layout
