#include "selection/zoom_level.h"

#include <cmath>

namespace {

struct ZoomRow {
    int position;
    double c;
};

// Tested in this order; overlapping ranges go to the earlier row.
constexpr ZoomRow kZoomRows[] = {
    {8, 4999.99}, {7, 2500.84}, {6, 1250.42}, {5, 625.21}, {4, 312.6}, {3, 156.42}, {2, 78.15}, {1, 39.07},
};

} // namespace

int zoomLevelFor(double municipalityHeight, double fullExtentHeight)
{
    for (const ZoomRow& row : kZoomRows) {
        const double r = 10000.0 * municipalityHeight / fullExtentHeight;
        if (std::trunc(row.c / r) == 1.0)
            return row.position;
    }
    return 0;
}
