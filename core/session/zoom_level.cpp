#include "core/session/zoom_level.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct ZoomRow {
    int position;
    double c;
};

// Tested in this order; overlapping ranges go to the earlier row.
constexpr ZoomRow kZoomRows[] = {
    {8, 4999.99}, {7, 2500.84}, {6, 1250.42}, {5, 625.21}, {4, 312.6}, {3, 156.42}, {2, 78.15}, {1, 39.07},
};

double distanceToBand(double r, const ZoomRow& row)
{
    if (r > row.c)
        return r - row.c;
    return std::max(0.0, row.c / 2 - r);
}

// The bands leave narrow gaps between them; a municipality there belongs with its nearer band,
// not with the deepest zoom.
int nearestBand(double r)
{
    if (r > kZoomRows[0].c)
        return kZoomRows[0].position;
    const ZoomRow& smallest = std::end(kZoomRows)[-1];
    if (!(r > smallest.c / 2))
        return 0;
    const ZoomRow* best = std::min_element(std::begin(kZoomRows), std::end(kZoomRows), [r](const ZoomRow& a, const ZoomRow& b) {
        return distanceToBand(r, a) < distanceToBand(r, b);
    });
    return best->position;
}

} // namespace

int zoomLevelFor(double municipalityHeight, double fullExtentHeight)
{
    const double r = 10000.0 * municipalityHeight / fullExtentHeight;
    for (const ZoomRow& row : kZoomRows) {
        if (std::trunc(row.c / r) == 1.0)
            return row.position;
    }
    return std::isfinite(r) ? nearestBand(r) : 0;
}
