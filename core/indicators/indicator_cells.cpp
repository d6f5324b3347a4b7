#include "core/indicators/indicator_cells.h"

#include <limits>

namespace {

bool holdsNumber(const SheetModel& sheet, CellRef cell)
{
    return sheet.value(cell).kind == CellValue::Kind::Number;
}

} // namespace

std::optional<CellRef> indicatorCell(const SheetModel& sheet, const Indicator& indicator)
{
    const auto rows = sheet.tableRows(indicator.fileName);
    const int firstRow = rows ? rows->first : 1;
    const int lastRow = rows ? rows->second : std::numeric_limits<int>::max();
    for (const CellRef& cell : sheet.usedCells()) {
        if (cell.row < firstRow || cell.row > lastRow || sheet.text(cell) != indicator.label)
            continue;
        return indicator.place == ValuePlace::Below ? CellRef{cell.column, cell.row + 1}
                                                    : CellRef{indicator.column, cell.row};
    }
    return std::nullopt;
}

std::optional<Indicator> indicatorAt(const SheetModel& sheet, CellRef cell)
{
    const QString fileName = sheet.tableFileAt(cell.row);
    if (fileName.isEmpty() || !holdsNumber(sheet, cell))
        return std::nullopt;
    for (const Indicator& indicator : indicatorCatalogue()) {
        if (indicator.fileName != fileName)
            continue;
        if (indicator.isTemplate()) {
            const QString label = sheet.text({1, cell.row});
            if (indicator.place == ValuePlace::SameRow && cell.column == indicator.column
                && label.startsWith(indicator.label.chopped(1)))
                return fromTemplate(indicator, label);
        } else if (indicatorCell(sheet, indicator) == cell) {
            return indicator;
        }
    }
    return std::nullopt;
}
