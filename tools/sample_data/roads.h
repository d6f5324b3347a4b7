#pragma once

#include "geodata.h"

#include <vector>

namespace sample_data {

struct Road {
    OGRLineString line;
    bool trunk; // part of the network that joins every town; the others close loops
};

// A schematic road network: no public road data is at hand, so the towns and capitals are
// joined by the shortest network that reaches all of them, plus the links that spare a long
// detour, each bent a little so that it does not look ruled. Plausible, not real.
// Places closer than 2 km to an earlier one share its node.
std::vector<Road> buildRoads(const std::vector<Place>& places, const OGRGeometry& country, const OGRGeometry& water);

} // namespace sample_data
