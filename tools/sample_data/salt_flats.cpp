/*
 * Lists the two salt flats with one longitude and latitude point inside each.
 */
#include "salt_flats.h"

namespace sample_data {

std::vector<SaltFlatSite> saltFlatSites()
{
    return {{"Salar de Uyuni", {-67.49, -20.13}}, {"Salar de Coipasa", {-68.13, -19.30}}};
}

} // namespace sample_data
