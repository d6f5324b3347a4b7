#pragma once

#include "geodata.h"
#include "municipality.h"

#include <vector>

namespace sample_data {

struct WaterBodies {
    std::vector<NamedShape> lakes;
    std::vector<NamedShape> saltFlats;
};

// Lakes and salt flats that fit the municipal boundaries. The boundaries leave room for some
// water: gaps among them (Uyuni, Poopó, Uru Uru) and bays open to the border (Titicaca,
// Coipasa), bounded by the country's `outline`. Each such room is named after the salt flat
// whose site lies in it, else after the source lake that overlaps it most; rooms that no water
// explains are seams, not drawn. Source lakes inside the boundaries are cut out of the
// municipalities, so that no municipality lies under water.
WaterBodies fitWater(std::vector<Municipality>& municipalities, const std::vector<NamedShape>& sourceLakes,
                     const OGRGeometry& outline);

} // namespace sample_data
