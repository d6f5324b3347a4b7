#pragma once

#include "geodata.h"
#include "municipality.h"
#include "roads.h"

#include <QString>

#include <vector>

namespace sample_data {

struct MapSources {
    const std::vector<Municipality>* municipalities; // in the order the layer lists them
    const std::vector<NamedShape>* lakes;
    const std::vector<NamedShape>* saltFlats;
    const std::vector<NamedShape>* rivers;
    const std::vector<NamedShape>* towns;
    const std::vector<NamedShape>* capitals;
    const std::vector<Road>* roads;
};

// Writes the five shapefiles of the map into `basesDir`.
void writeMapLayers(const QString& basesDir, const MapSources& sources);

} // namespace sample_data
