/*
 * Looks up municipalities in a single map model, read from the program folder's "bases" folder,
 * and renders pictures of them. place() reads a municipality's names, outline and geodesic area
 * from the municipalities layer, plus the joint extent of its department's features. departmentMap
 * and locatorMap reuse that same map model: they set size, extent, highlight and label clearance
 * before rendering, then reset the highlight or clearance so one picture's settings do not leak
 * into the next. sharedMunicipalityAtlas keeps one atlas alive between calls, keyed by program
 * folder.
 */
#include "core/report/municipality_atlas.h"

#include "core/map/layer_names.h"
#include "core/map/map_error.h"
#include "core/map/map_feature.h"
#include "core/map/map_setup.h"

#include <QDir>
#include <QPainter>

#include <geodesic.h>

#include <cmath>
#include <memory>

namespace {

const QString kCodeField = QString::fromLatin1(municipality_fields::Code);
const QString kDepartmentField = QString::fromLatin1(municipality_fields::Department);
const QColor kFrame(0xE0, 0x10, 0x10);

const MapLayer& municipalities(const MapModel& map)
{
    return map.layers().item(QString::fromLatin1(layer_names::Municipalities));
}

} // namespace

MunicipalityAtlas::MunicipalityAtlas(const QString& programFolder)
{
    // A failed setup becomes a MapError naming the program folder, so no atlas ever exists without
    // its map.
    if (!setUpMunicipalityMap(map_, QDir(programFolder).filePath(QStringLiteral("bases"))))
        throw MapError(QStringLiteral("No se encuentra la carpeta de datos %1").arg(programFolder));
}

std::optional<MunicipalityPlace> MunicipalityAtlas::place(const QString& code) const
{
    // An empty code returns no place without searching the layer.
    if (code.isEmpty())
        return std::nullopt;
    const MapLayer& layer = municipalities(map_);
    // Only the first feature carrying the code is used; an unknown code gives no place.
    const std::vector<MapFeature> found = layer.featuresWhere(kCodeField, code);
    if (found.empty())
        return std::nullopt;
    const MapFeature& feature = found.front();
    MunicipalityPlace place;
    place.municipality = {code, feature.text(QString::fromLatin1(municipality_fields::Name)), feature.text(kDepartmentField)};
    place.province = feature.text(QStringLiteral("PROVINCIA"));
    place.outline = feature.polygon();
    place.areaKm2 = ellipsoidalAreaKm2(place.outline);
    // The department extent is the union of the extents of every feature with the same department
    // value, the municipality's own included. Starting from a null rectangle, the first extent is
    // taken as it is and each later one is united with it.
    for (const MapFeature& neighbour : layer.featuresWhere(kDepartmentField, place.municipality.department))
        place.departmentExtent = place.departmentExtent.isNull()
                                     ? neighbour.polygon().extent()
                                     : place.departmentExtent.united(neighbour.polygon().extent());
    return place;
}

QImage MunicipalityAtlas::departmentMap(const MunicipalityPlace& place, const QSize& pixels, qreal devicePixelRatio)
{
    MapRectangle extent = place.departmentExtent;
    // The department extent is enlarged by the factor 1.04 before it is requested, so a margin
    // surrounds the department.
    extent.scale(1.04);
    map_.setSize(pixels);
    map_.setRequestedExtent(extent);
    // The highlight is set for this render only and cleared right after, because locatorMap
    // renders from the same map model and expects no highlight.
    map_.setHighlight(place.outline);
    QImage image = renderMapImage(map_, devicePixelRatio);
    map_.setHighlight({});
    return image;
}

QImage MunicipalityAtlas::locatorMap(const MunicipalityPlace& place, const QSize& pixels)
{
    map_.setSize(pixels);
    // The locator always shows the map's full extent, whatever extent the previous picture
    // requested.
    map_.setRequestedExtent(map_.fullExtent());
    map_.setHighlight({});
    // Shrunk to the corner of a page, no name on the whole country could be read.
    map_.setLabelsKeptClear({QRectF(QPointF(0, 0), QSizeF(pixels))});
    QImage image = renderMapImage(map_);
    map_.setLabelsKeptClear({});
    // The viewport is read after this render's size and extent were set, so the frame's corners
    // land on the same pixels as the rendered image.
    const Viewport viewport = map_.viewport();
    const MapRectangle& frame = place.departmentExtent;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrame, 2));
    // The frame runs from the department extent's north-west corner to its south-east corner, both
    // converted to pixels.
    painter.drawRect(QRectF(viewport.toPixel(frame.west(), frame.north()), viewport.toPixel(frame.east(), frame.south())));
    return image;
}

MunicipalityAtlas* sharedMunicipalityAtlas(const QString& programFolder)
{
    // Both statics live across calls: the folder last asked for and its atlas.
    static QString folder;
    static std::unique_ptr<MunicipalityAtlas> atlas;
    // A new atlas is built when none exists or the folder changed. After a failed build the atlas
    // stays null, so the next call for the same folder tries again.
    if (!atlas || folder != programFolder) {
        atlas.reset();
        folder = programFolder;
        try {
            atlas = std::make_unique<MunicipalityAtlas>(programFolder);
        } catch (const std::exception&) {
            // The previous atlas was already reset, so a failure for a new folder leaves no atlas
            // at all.
            return nullptr;
        }
    }
    return atlas.get();
}

// Karney's geodesic polygon area on WGS 84, ring by ring: outer rings run clockwise and holes
// the other way in the layer, so their signed areas add up to the polygon's.
double ellipsoidalAreaKm2(const MapPolygon& outline)
{
    // A polygon without geometry has area zero.
    const ShapeGeometry* shape = outline.geometry();
    if (!shape)
        return 0;
    geod_geodesic wgs84;
    // Semi-major axis in metres and flattening of the WGS 84 ellipsoid.
    geod_init(&wgs84, 6378137.0, 1 / 298.257223563);
    const VertexParts& parts = shape->detail();
    double signedArea = 0;
    // Each part is one ring, spanning vertices from partBegin(part) up to partEnds[part].
    for (std::size_t part = 0; part < parts.partEnds.size(); ++part) {
        std::vector<double> latitudes, longitudes;
        for (std::size_t i = parts.partBegin(part); i < parts.partEnds[part]; ++i) {
            // Latitude comes from y and longitude from x, the order geod_polygonarea takes them
            // in.
            latitudes.push_back(parts.vertices[i].y());
            longitudes.push_back(parts.vertices[i].x());
        }
        // A ring of fewer than three vertices encloses nothing and is skipped.
        if (latitudes.size() < 3)
            continue;
        double area = 0;
        // The signed area comes back in square metres; the perimeter is not asked for.
        geod_polygonarea(&wgs84, latitudes.data(), longitudes.data(), int(latitudes.size()), &area, nullptr);
        signedArea += area;
    }
    // The absolute value drops the sign the ring orientation gives; for example, a sum of
    // -2,500,000 m² becomes 2.5 km².
    return std::abs(signedArea) / 1e6;
}
