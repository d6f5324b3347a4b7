#pragma once

#include "municipality.h"

namespace sample_data {

Zone zoneOf(const Municipality& m);
QString zoneName(Zone zone); // Spanish, for the pages and documents

} // namespace sample_data
