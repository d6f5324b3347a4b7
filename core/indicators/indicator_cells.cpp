/*
 * Maps between catalogue indicators and the sheet cells that show them, in both directions.
 * indicatorCell searches the sheet's data-field cells for the field and item key an indicator
 * reads, limited to its table's rows when the sheet knows them. indicatorAt takes a cell's table
 * file and data field and matches them against the catalogue, expanding a template whose prefix
 * the shown item starts with.
 */
#include "core/indicators/indicator_cells.h"

#include "core/records/record_schema.h"

namespace {

// The catalogue's indicator, a template's expanded, that reads the noted field of the file.
std::optional<Indicator> indicatorOf(const QString& fileName, const SheetModel::DataField& shown)
{
    for (const Indicator& indicator : indicatorCatalogue()) {
        if (indicator.fileName != fileName || indicator.field != shown.field)
            continue;
        if (!indicator.isTemplate() && itemKeyOf(indicator.item) == shown.item)
            return indicator;
        const QString prefix = indicator.templatePrefix();
        // A template matches only when the item is longer than its prefix, so an item equal to the
        // bare prefix matches nothing; the rest of the item becomes the expanded indicator's
        // label.
        if (indicator.isTemplate() && shown.item.startsWith(prefix) && shown.item.size() > prefix.size())
            return fromTemplate(indicator, shown.item.mid(prefix.size()));
    }
    return std::nullopt;
}

} // namespace

std::optional<CellRef> indicatorCell(const SheetModel& sheet, const Indicator& indicator)
{
    const auto rows = sheet.tableRows(indicator.fileName);
    const QString item = itemKeyOf(indicator.item);
    for (const CellRef& cell : sheet.dataFieldCells()) {
        // When the sheet knows no rows for the file, every data-field cell is searched; otherwise
        // both row bounds are inclusive.
        if (rows && (cell.row < rows->first || cell.row > rows->second))
            continue;
        const SheetModel::DataField shown = *sheet.dataFieldAt(cell);
        if (shown.field == indicator.field && shown.item == item)
            return cell;
    }
    return std::nullopt;
}

std::optional<Indicator> indicatorAt(const SheetModel& sheet, CellRef cell)
{
    const QString fileName = sheet.tableFileAt(cell.row);
    const std::optional<SheetModel::DataField> shown = sheet.dataFieldAt(cell);
    // A cell outside any table, without a data field, or holding anything but a number gives
    // nothing before the catalogue is searched.
    if (fileName.isEmpty() || !shown || sheet.value(cell).kind != CellValue::Kind::Number)
        return std::nullopt;
    return indicatorOf(fileName, *shown);
}
