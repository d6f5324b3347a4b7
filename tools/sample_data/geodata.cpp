/*
 * Geometry helpers built on GDAL/OGR and GEOS: reading the first layer of a vector file into owned
 * NamedShape copies, walking nested polygon collections, merging polygons, measuring ground area
 * and short distances, and passing geometries to and from a GEOS context. polygonsOnly and unionOf
 * both collect through forEachPolygon, so both skip any line or point parts.
 */
#include "geodata.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace sample_data {

std::vector<NamedShape> readShapes(const QString& path, const char* nameField, const char* groupField)
{
    // The dataset is closed when the unique_ptr deletes it, so each geometry is cloned to outlive
    // the feature that owns it.
    std::unique_ptr<GDALDataset> dataset(
        GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!dataset)
        throw std::runtime_error("cannot open " + path.toStdString());
    std::vector<NamedShape> shapes;
    // Only layer 0 is read, and a single feature without a geometry aborts the whole read.
    for (const auto& feature : *dataset->GetLayer(0)) {
        NamedShape shape;
        if (nameField)
            shape.name = QString::fromUtf8(feature->GetFieldAsString(nameField));
        if (groupField)
            shape.group = QString::fromUtf8(feature->GetFieldAsString(groupField));
        if (!feature->GetGeometryRef())
            throw std::runtime_error("feature without geometry in " + path.toStdString());
        shape.geometry.reset(feature->GetGeometryRef()->clone());
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void forEachPolygon(const OGRGeometry& g, const std::function<void(const OGRPolygon&)>& f)
{
    // A polygon is tested for first. Multipolygons and mixed collections are walked recursively,
    // and other types such as lines and points are ignored.
    if (const auto* polygon = dynamic_cast<const OGRPolygon*>(&g)) {
        f(*polygon);
    } else if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(&g)) {
        for (const OGRGeometry* part : collection)
            forEachPolygon(*part, f);
    }
}

OGRGeometryUniquePtr polygonsOnly(const OGRGeometry& g)
{
    auto result = std::make_unique<OGRMultiPolygon>();
    forEachPolygon(g, [&](const OGRPolygon& p) {
        if (!p.IsEmpty())
            result->addGeometry(&p);
    });
    // A lone polygon is returned unwrapped; with no polygons the result is an empty multipolygon.
    if (result->getNumGeometries() == 1)
        return OGRGeometryUniquePtr(result->getGeometryRef(0)->clone());
    return OGRGeometryUniquePtr(result.release());
}

OGRGeometryUniquePtr unionOf(const std::vector<NamedShape>& shapes)
{
    OGRMultiPolygon all;
    for (const NamedShape& s : shapes)
        forEachPolygon(*s.geometry, [&](const OGRPolygon& p) { all.addGeometry(&p); });
    OGRGeometryUniquePtr result(all.UnionCascaded());
    if (!result)
        throw std::runtime_error("cannot merge polygons");
    return result;
}

double areaKm2(const OGRGeometry& geometry)
{
    // The transformation is built once per thread, because an OGRCoordinateTransformation is not
    // meant to be shared across threads. The traditional GIS axis order keeps x as longitude. The
    // Lambert azimuthal equal-area projection, centred at 17°S 64°W, preserves area, so its planar
    // square metres are ground square metres.
    static thread_local std::unique_ptr<OGRCoordinateTransformation> toEqualArea = [] {
        OGRSpatialReference wgs84;
        wgs84.SetWellKnownGeogCS("WGS84");
        wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        OGRSpatialReference equalArea;
        equalArea.importFromProj4("+proj=laea +lat_0=-17 +lon_0=-64 +datum=WGS84 +units=m +no_defs");
        return std::unique_ptr<OGRCoordinateTransformation>(OGRCreateCoordinateTransformation(&wgs84, &equalArea));
    }();
    OGRGeometryUniquePtr projected(geometry.clone());
    // If the setup fails, toEqualArea stays null for that thread and every later call on that
    // thread throws.
    if (!toEqualArea || projected->transform(toEqualArea.get()) != OGRERR_NONE)
        throw std::runtime_error("cannot project a geometry to measure its area");
    // Polygons are surfaces and multipolygons are multi-surfaces; anything else, such as a line,
    // counts as zero. Dividing by 1e6 turns m² into km².
    const auto* surface = dynamic_cast<const OGRSurface*>(projected.get());
    if (surface)
        return surface->get_Area() / 1e6;
    const auto* multi = dynamic_cast<const OGRMultiSurface*>(projected.get());
    return multi ? multi->get_Area() / 1e6 : 0.0;
}

double distanceKm(double lon1, double lat1, double lon2, double lat2)
{
    // Equirectangular approximation: a degree of latitude is about 111.2 km, and longitude
    // differences shrink by the cosine of the mean latitude. Example: one degree east at 17°S
    // gives dx ≈ 0.956, so about 106 km.
    const double kmPerDegree = 111.2;
    const double dx = (lon2 - lon1) * std::cos((lat1 + lat2) / 2 * std::numbers::pi / 180);
    return kmPerDegree * std::hypot(dx, lat2 - lat1);
}

// Each GeosContext owns one GEOS context for its lifetime; copying is deleted so that the context
// is freed only once.
GeosContext::GeosContext() : handle_(OGRGeometry::createGEOSContext()) {}

GeosContext::~GeosContext()
{
    OGRGeometry::freeGEOSContext(handle_);
}

GEOSGeometry* GeosContext::toGeos(const OGRGeometry& geometry) const
{
    GEOSGeometry* g = geometry.exportToGEOS(handle_);
    if (!g)
        throw std::runtime_error("cannot hand a geometry to GEOS");
    return g;
}

OGRGeometryUniquePtr GeosContext::toOgr(GEOSGeometry* geometry) const
{
    if (!geometry)
        throw std::runtime_error("GEOS operation failed");
    // The GEOS geometry is destroyed after conversion whether or not the conversion succeeds. A
    // null input throws before anything is freed.
    OGRGeometryUniquePtr result(OGRGeometryFactory::createFromGEOS(handle_, geometry));
    GEOSGeom_destroy_r(handle_, geometry);
    if (!result)
        throw std::runtime_error("cannot take a geometry back from GEOS");
    return result;
}

} // namespace sample_data
