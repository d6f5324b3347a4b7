#include "core/report/municipality_atlas.h"

#include "core/map/layer_names.h"
#include "core/map/map_error.h"
#include "core/map/map_feature.h"
#include "core/map/map_setup.h"

#include <QDir>
#include <QPainter>

#include <ogr_spatialref.h>

#include <cmath>
#include <memory>

namespace {

const QString kCodeField = QStringLiteral("CODSECCION");
const QString kDepartmentField = QStringLiteral("DEPARTAM_1");
const QColor kFrame(0xE0, 0x10, 0x10);

const MapLayer& municipalities(const MapModel& map)
{
    return map.layers().item(QString::fromLatin1(layer_names::Municipalities));
}

} // namespace

MunicipalityAtlas::MunicipalityAtlas(const QString& programFolder)
{
    if (!setUpMunicipalityMap(map_, QDir(programFolder).filePath(QStringLiteral("bases"))))
        throw MapError(QStringLiteral("No se encuentra la carpeta de datos %1").arg(programFolder));
}

std::optional<MunicipalityPlace> MunicipalityAtlas::place(const QString& code) const
{
    if (code.isEmpty())
        return std::nullopt;
    const MapLayer& layer = municipalities(map_);
    const std::vector<MapFeature> found = layer.featuresWhere(kCodeField, code);
    if (found.empty())
        return std::nullopt;
    const MapFeature& feature = found.front();
    MunicipalityPlace place;
    place.municipality = {code, feature.text(QStringLiteral("MUNICIPIO")), feature.text(kDepartmentField)};
    place.province = feature.text(QStringLiteral("PROVINCIA"));
    place.outline = feature.polygon();
    place.areaKm2 = ellipsoidalAreaKm2(place.outline);
    for (const MapFeature& neighbour : layer.featuresWhere(kDepartmentField, place.municipality.department))
        place.departmentExtent = place.departmentExtent.isNull()
                                     ? neighbour.polygon().extent()
                                     : place.departmentExtent.united(neighbour.polygon().extent());
    return place;
}

QImage MunicipalityAtlas::departmentMap(const MunicipalityPlace& place, const QSize& pixels)
{
    MapRectangle extent = place.departmentExtent;
    extent.scale(1.04);
    map_.setSize(pixels);
    map_.setRequestedExtent(extent);
    map_.setHighlight(place.outline);
    QImage image = renderMapImage(map_);
    map_.setHighlight({});
    return image;
}

QImage MunicipalityAtlas::locatorMap(const MunicipalityPlace& place, const QSize& pixels)
{
    map_.setSize(pixels);
    map_.setRequestedExtent(map_.fullExtent());
    map_.setHighlight({});
    QImage image = renderMapImage(map_);
    const Viewport viewport = map_.viewport();
    const MapRectangle& frame = place.departmentExtent;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrame, 2));
    painter.drawRect(QRectF(viewport.toPixel(frame.west(), frame.north()), viewport.toPixel(frame.east(), frame.south())));
    return image;
}

MunicipalityAtlas* sharedMunicipalityAtlas(const QString& programFolder)
{
    static QString folder;
    static std::unique_ptr<MunicipalityAtlas> atlas;
    if (!atlas || folder != programFolder) {
        atlas.reset();
        folder = programFolder;
        try {
            atlas = std::make_unique<MunicipalityAtlas>(programFolder);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return atlas.get();
}

// Each ring is projected onto a Lambert azimuthal equal-area plane centred on the polygon, so
// its plane area is its area on the ellipsoid. Outer rings run clockwise and holes the other way
// in the layer, so their signed areas add up to the polygon's.
double ellipsoidalAreaKm2(const MapPolygon& outline)
{
    const ShapeGeometry* shape = outline.geometry();
    if (!shape)
        return 0;
    const MapPoint centre = shape->bounds().center();
    OGRSpatialReference geographic;
    geographic.SetWellKnownGeogCS("WGS84");
    geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference equalArea;
    equalArea.SetLAEA(centre.y, centre.x, 0, 0);
    equalArea.CopyGeogCSFrom(&geographic);
    const std::unique_ptr<OGRCoordinateTransformation> toPlane(OGRCreateCoordinateTransformation(&geographic, &equalArea));
    if (!toPlane)
        return 0;
    const VertexParts& parts = shape->detail();
    double signedArea = 0;
    for (std::size_t part = 0; part < parts.partEnds.size(); ++part) {
        const std::size_t begin = parts.partBegin(part);
        const std::size_t end = parts.partEnds[part];
        std::vector<double> x, y;
        for (std::size_t i = begin; i < end; ++i) {
            x.push_back(parts.vertices[i].x());
            y.push_back(parts.vertices[i].y());
        }
        if (x.size() < 3 || !toPlane->Transform(x.size(), x.data(), y.data()))
            continue;
        double twice = 0;
        for (std::size_t i = 0; i + 1 < x.size(); ++i)
            twice += x[i] * y[i + 1] - x[i + 1] * y[i];
        twice += x.back() * y.front() - x.front() * y.back();
        signedArea -= twice / 2; // clockwise rings have a negative shoelace sum
    }
    return std::abs(signedArea) / 1e6;
}
