#pragma once

#include "municipality.h"

#include <vector>

namespace sample_data {

struct Crop {
    const char* category; // the table's category row
    const char* name;
    unsigned zones;       // bit set of Zone values where the crop is grown
    double yieldLow, yieldHigh; // t/ha
    double priceBsPerT;
    double typicalHa;     // area in a municipality of average size
    int sowFrom, sowTo;   // months 1..12; a range may wrap over the new year
    int harvestFrom, harvestTo;
};

constexpr unsigned zoneBit(Zone z) { return 1u << static_cast<unsigned>(z); }

// The crops in display order: categories in a fixed order, crops within their category.
const std::vector<Crop>& cropCatalog();
std::vector<const Crop*> cropsOf(Zone zone);

} // namespace sample_data
