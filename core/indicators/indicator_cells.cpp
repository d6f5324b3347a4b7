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

std::optional<double> indicatorValue(const SheetModel& sheet, const Indicator& indicator)
{
    const std::optional<CellRef> cell = indicatorCell(sheet, indicator);
    if (!cell || !holdsNumber(sheet, *cell))
        return std::nullopt;
    return sheet.value(*cell).number;
}

std::optional<double> recordValue(const SheetModel& sheet, const Indicator& indicator)
{
    const std::optional<CellRef> cell = indicatorCell(sheet, indicator);
    if (!cell)
        return indicator.missingRowIsZero ? std::optional<double>(0) : std::nullopt;
    return holdsNumber(sheet, *cell) ? std::optional<double>(sheet.value(*cell).number) : std::nullopt;
}

QList<std::pair<QString, double>> templateValues(const SheetModel& sheet, const Indicator& templ)
{
    const QString prefix = templ.label.chopped(1);
    const auto rows = sheet.tableRows(templ.fileName);
    QList<std::pair<QString, double>> values;
    for (const CellRef& cell : sheet.usedCells()) {
        if (cell.column != 1 || (rows && (cell.row < rows->first || cell.row > rows->second))
            || !sheet.text(cell).startsWith(prefix))
            continue;
        const CellValue value = sheet.value({templ.column, cell.row});
        if (value.kind == CellValue::Kind::Number && value.number > 0)
            values.append({sheet.text(cell).mid(prefix.size()).trimmed(), value.number});
    }
    return values;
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
