#pragma once

#include "geodata.h"

#include <QString>

#include <vector>

namespace sample_data {

// The two great salt flats, by a point inside each. No source draws them: the municipal
// boundaries leave room for them, and the point tells which room is which.
struct SaltFlatSite {
    QString name;
    Place centre;
};
std::vector<SaltFlatSite> saltFlatSites();

} // namespace sample_data
