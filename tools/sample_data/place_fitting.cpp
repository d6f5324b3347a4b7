/*
 * Pulls place points that fall outside every municipality onto the nearest municipality polygon, a
 * small inset inside its border. GDAL finds the nearest polygon and builds the inset buffer, and
 * GEOS, through one context for the whole call, finds the closest point of that buffer. New
 * coordinates are rounded to five decimals.
 */
#include "place_fitting.h"

#include <geos_c.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace sample_data {

namespace {

// 0.005 degrees of latitude is about 0.005 × 111 km ≈ 0.55 km.
constexpr double insetDegrees = 0.005; // about 500 m inside the border

} // namespace

void moveOntoLand(std::vector<NamedShape>& places, const std::vector<Municipality>& municipalities)
{
    const GeosContext geos;
    for (NamedShape& place : places) {
        auto* point = dynamic_cast<OGRPoint*>(place.geometry.get());
        if (!point)
            throw std::runtime_error("a place that is not a point: " + place.name.toStdString());
        const Municipality* nearest = nullptr;
        double nearestDistance = std::numeric_limits<double>::max();
        for (const Municipality& m : municipalities) {
            const double d = m.shape->Distance(point);
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = &m;
            }
            // A distance of zero means the point lies in this polygon, so no later municipality
            // can be nearer.
            if (d == 0)
                break;
        }
        // Points already on land keep their coordinates. nearest stays null only when the
        // municipality list is empty.
        if (!nearest || nearestDistance == 0)
            continue;
        // A negative buffer, with four segments per quarter circle, shrinks the polygon. A polygon
        // thinner than twice the inset collapses to empty, in which case the full shape is used
        // instead.
        OGRGeometryUniquePtr inner(nearest->shape->Buffer(-insetDegrees, 4));
        if (!inner || inner->IsEmpty())
            inner.reset(nearest->shape->clone());
        GEOSGeometry* innerGeos = geos.toGeos(*inner);
        GEOSGeometry* pointGeos = geos.toGeos(*point);
        // The first coordinate of the returned pair lies on the first geometry, the inner polygon,
        // and that is the point read below.
        GEOSCoordSequence* pair = GEOSNearestPoints_r(geos.handle(), innerGeos, pointGeos);
        double x = 0, y = 0;
        GEOSCoordSeq_getXY_r(geos.handle(), pair, 0, &x, &y);
        GEOSCoordSeq_destroy_r(geos.handle(), pair);
        GEOSGeom_destroy_r(geos.handle(), pointGeos);
        GEOSGeom_destroy_r(geos.handle(), innerGeos);
        // Shapefile coordinates keep five decimals like the sources.
        point->setX(std::round(x * 1e5) / 1e5);
        point->setY(std::round(y * 1e5) / 1e5);
    }
}

} // namespace sample_data
