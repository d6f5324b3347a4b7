#pragma once

#include <QString>

#include <geos_c.h>
#include <ogr_geometry.h>

#include <functional>
#include <vector>

namespace sample_data {

struct Place {
    double lon, lat;
};

// One feature of a source layer: its label and its geometry.
struct NamedShape {
    QString name;
    QString group; // a second attribute where the layer has one (a town's department, a river's level)
    OGRGeometryUniquePtr geometry;
};

std::vector<NamedShape> readShapes(const QString& path, const char* nameField, const char* groupField = nullptr);

OGRGeometryUniquePtr unionOf(const std::vector<NamedShape>& shapes);

// Calls `f` for every polygon inside `g`, however deeply nested in collections.
void forEachPolygon(const OGRGeometry& g, const std::function<void(const OGRPolygon&)>& f);

// The polygons of `g` alone: overlays can leave stray lines or points along shared borders.
OGRGeometryUniquePtr polygonsOnly(const OGRGeometry& g);

// Area on the ground, through an equal-area projection centred on Bolivia.
double areaKm2(const OGRGeometry& geometry);

// Ground distance in km between two nearby points given in degrees.
double distanceKm(double lon1, double lat1, double lon2, double lat2);

// A GEOS handle for the few operations OGR does not offer (Voronoi cells, nearest points).
class GeosContext {
public:
    GeosContext();
    ~GeosContext();
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t handle() const { return handle_; }
    GEOSGeometry* toGeos(const OGRGeometry& geometry) const;
    // Takes ownership of `geometry`.
    OGRGeometryUniquePtr toOgr(GEOSGeometry* geometry) const;

private:
    GEOSContextHandle_t handle_;
};

} // namespace sample_data
