#pragma once

#include "geodata.h"

#include <vector>

namespace sample_data {

// No public outline of the two great salt flats is at hand, so they are drawn: irregular
// ovals of the right size at the right place, with bays that leave the villages on their
// shores dry, clipped to the country and cut around the lakes they hold.
std::vector<NamedShape> drawSaltFlats(const OGRGeometry& country, const OGRGeometry& lakes,
                                      const std::vector<Place>& shoreVillages);

} // namespace sample_data
