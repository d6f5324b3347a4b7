#pragma once

#include "core/indicators/indicator_catalogue.h"
#include "core/sheets/sheet_model.h"

#include <QList>

#include <optional>
#include <utility>

// The cell that shows the indicator's number: beside or below the first cell whose text is its
// label, looking only in the rows of the indicator's table where the sheet noted them.
std::optional<CellRef> indicatorCell(const SheetModel& sheet, const Indicator& indicator);

// The number the sheet shows for the indicator; none where its label is missing or its cell holds no number.
std::optional<double> indicatorValue(const SheetModel& sheet, const Indicator& indicator);

// The number of a municipality whose table the sheet holds: as indicatorValue, but an item the
// table has no row for counts 0 where the catalogue says so (a crop not grown).
std::optional<double> recordValue(const SheetModel& sheet, const Indicator& indicator);

// The sub-items a template names in the sheet's table that show a number above zero, each by its
// name without the template's marker ("Maíz" for "- Maíz"), in the table's order.
QList<std::pair<QString, double>> templateValues(const SheetModel& sheet, const Indicator& templ);

// The indicator whose number the sheet shows in the cell (a crop's area through its template);
// nothing for a cell that holds no number or no catalogue indicator.
std::optional<Indicator> indicatorAt(const SheetModel& sheet, CellRef cell);
