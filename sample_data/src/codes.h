#pragma once

#include "municipality.h"

#include <vector>

namespace sample_data {

// Gives every municipality its six-digit code: department number, province number in the
// statistics institute's order, then section number within the province.
void assignCodes(std::vector<Municipality>& municipalities);

} // namespace sample_data
