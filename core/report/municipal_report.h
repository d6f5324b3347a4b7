#pragma once

#include "core/map/municipality_directory.h"

#include <QString>

// The file name a municipality's report is proposed under: "<code> <name>.xlsx",
// with path separators in the name replaced.
QString reportFileName(const MunicipalityEntry& municipality);

// Loads the municipality's tables from the data folder, as the window does, and
// writes the visible ones as a workbook, noting the sample data's. Throws std::runtime_error, with a message
// for the user, when a record file is damaged or the workbook cannot be written.
// A shared (installed) data folder is never written to.
void writeMunicipalReport(const QString& dataFolder, const MunicipalityEntry& municipality, const QString& path);
