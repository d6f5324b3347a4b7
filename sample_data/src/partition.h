#pragma once

#include "geodata.h"
#include "municipality.h"

#include <vector>

namespace sample_data {

// Splits every department among its municipalities: cells around the seats, with borders
// that wander, cut to the department and with the water (lakes, salt flats) taken out.
// Seats that lie off their department's land, or on top of another seat, are moved first.
// Sets each municipality's shape, area and (possibly moved) seat.
// The department outlines may overlap by a few hectares where their borders were joined; each
// overlap is left to the department listed first, so that no two municipalities overlap.
std::vector<NamedShape> withoutOverlaps(const std::vector<NamedShape>& departments);

void partitionDepartments(std::vector<Municipality>& municipalities, const std::vector<NamedShape>& departments,
                          const OGRGeometry& water);

} // namespace sample_data
