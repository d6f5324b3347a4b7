#pragma once

#include "core/indicators/indicator_catalogue.h"
#include "core/sheets/sheet_model.h"

#include <optional>

// The cell that shows the indicator's number: beside or below the first cell whose text is its
// label, looking only in the rows of the indicator's table where the sheet noted them.
std::optional<CellRef> indicatorCell(const SheetModel& sheet, const Indicator& indicator);

// The indicator whose number the sheet shows in the cell (a crop's area through its template);
// nothing for a cell that holds no number or no catalogue indicator.
std::optional<Indicator> indicatorAt(const SheetModel& sheet, CellRef cell);
