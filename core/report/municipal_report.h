#pragma once

#include "core/map/municipality_directory.h"
#include "core/report/workbook_writer.h"
#include "core/sheets/tab_table.h"

#include <QList>
#include <QString>

#include <functional>

// The file name a municipality's report is proposed under: "<code> <name>.xlsx", the name made
// fit for a file name.
QString reportFileName(const MunicipalityEntry& municipality);

// The worksheets of a municipality's workbook: its shown sheet tabs in the window's order, named
// after them. shownSheet gives a tab's sheet, or null where the tab is hidden.
QList<WorkbookSheet> reportSheets(const std::function<const SheetModel*(PanelTab)>& shownSheet);

// Loads the municipality's tables from the data folder, as the window does, and
// writes the visible ones as a workbook, noting the sample data's. Throws std::runtime_error, with a message
// for the user, when a record file is damaged or the workbook cannot be written.
// A shared (installed) data folder is never written to.
void writeMunicipalReport(const QString& dataFolder, const MunicipalityEntry& municipality, const QString& path);
