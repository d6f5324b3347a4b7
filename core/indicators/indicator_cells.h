#pragma once

#include "core/indicators/indicator_catalogue.h"
#include "core/sheets/sheet_model.h"

#include <optional>

// The first cell of the indicator's table that shows the record field it reads, as the table
// noted it; nothing where the table shows no such cell.
std::optional<CellRef> indicatorCell(const SheetModel& sheet, const Indicator& indicator);

// The indicator whose number the sheet shows in the cell (a crop's area through its template);
// nothing for a cell that holds no number or no catalogue indicator.
std::optional<Indicator> indicatorAt(const SheetModel& sheet, CellRef cell);
