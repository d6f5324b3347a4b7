#pragma once

#include "core/map/dataset.h"

#include <QString>
#include <memory>

// Reads a whole shapefile into memory, attributes recoded to Unicode from the file's code page.
// Throws MapError when the file is missing, damaged or of a kind the map cannot draw.
std::shared_ptr<const Dataset> readShapefile(const QString& path, const QString& datasetName);
