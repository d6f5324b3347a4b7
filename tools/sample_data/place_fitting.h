#pragma once

#include "geodata.h"
#include "municipality.h"

#include <vector>

namespace sample_data {

// Moves each place that lies in no municipality (in a lake, on a salt flat, across the border
// of the coarser source it came from) just inside the nearest municipality, so that every
// place belongs to the municipality whose polygon holds it.
void moveOntoLand(std::vector<NamedShape>& places, const std::vector<Municipality>& municipalities);

} // namespace sample_data
