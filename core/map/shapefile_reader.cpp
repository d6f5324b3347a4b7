#include "core/map/shapefile_reader.h"

#include "core/map/map_error.h"
#include "core/records/file_stamp.h"

#include <gdal_priv.h>
#include <ogr_api.h>
#include <ogrsf_frmts.h>

#include <QFileInfo>
#include <QHash>

#include <mutex>

namespace {

// Coarser copies at these fractions of the dataset's span, a factor 2 apart, so that every zoom
// level of the track bar finds one between a quarter and half a pixel.
constexpr double kLevelFractions[] = {1.0 / 512,   1.0 / 1024,  1.0 / 2048,  1.0 / 4096,
                                      1.0 / 8192,  1.0 / 16384, 1.0 / 32768, 1.0 / 65536};

// GDAL reports errors through a global handler; while reading they are collected, not printed,
// and the first failure becomes the exception.
class QuietGdalErrors {
public:
    QuietGdalErrors()
    {
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~QuietGdalErrors() { CPLPopErrorHandler(); }
    bool failed() const { return CPLGetLastErrorType() >= CE_Failure; }
    QString message() const { return QString::fromUtf8(CPLGetLastErrorMsg()); }
};

// The program reads shapefiles only; registering every driver of GDAL would touch megabytes of
// its code for nothing.
void registerDrivers()
{
    static std::once_flag once;
    std::call_once(once, [] { RegisterOGRShape(); });
}

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw MapError(QStringLiteral("No se puede leer la capa «%1»: %2").arg(path, reason));
}

ShapeKind kindOf(OGRwkbGeometryType type, const QString& path)
{
    switch (wkbFlatten(type)) {
    case wkbPolygon:
    case wkbMultiPolygon:
        return ShapeKind::Polygon;
    case wkbLineString:
    case wkbMultiLineString:
        return ShapeKind::Line;
    case wkbPoint:
    case wkbMultiPoint:
        return ShapeKind::Point;
    default:
        fail(path, QStringLiteral("tipo de geometría no admitido (%1).").arg(QString::fromUtf8(OGRGeometryTypeToName(type))));
    }
}

void appendCurve(VertexParts& parts, const OGRSimpleCurve& curve)
{
    const int count = curve.getNumPoints();
    parts.vertices.reserve(parts.vertices.size() + count);
    for (int i = 0; i < count; ++i)
        parts.vertices.emplace_back(curve.getX(i), curve.getY(i));
    parts.partEnds.push_back(static_cast<std::uint32_t>(parts.vertices.size()));
}

void appendPolygon(VertexParts& parts, const OGRPolygon& polygon)
{
    for (const OGRLinearRing* ring : polygon)
        appendCurve(parts, *ring);
}

// Shapes of another kind than their layer's (a point in a polygon layer) carry no parts: they
// cannot be drawn with the layer's symbol, nor be found by a search by point.
VertexParts partsOf(const OGRGeometry* geometry, ShapeKind kind)
{
    VertexParts parts;
    if (!geometry)
        return parts;
    switch (wkbFlatten(geometry->getGeometryType())) {
    case wkbPolygon:
        if (kind == ShapeKind::Polygon)
            appendPolygon(parts, *geometry->toPolygon());
        break;
    case wkbMultiPolygon:
        if (kind == ShapeKind::Polygon) {
            for (const OGRPolygon* polygon : *geometry->toMultiPolygon())
                appendPolygon(parts, *polygon);
        }
        break;
    case wkbLineString:
        if (kind == ShapeKind::Line)
            appendCurve(parts, *geometry->toLineString());
        break;
    case wkbMultiLineString:
        if (kind == ShapeKind::Line) {
            for (const OGRLineString* line : *geometry->toMultiLineString())
                appendCurve(parts, *line);
        }
        break;
    case wkbPoint:
        if (kind == ShapeKind::Point && !geometry->IsEmpty()) {
            const OGRPoint* point = geometry->toPoint();
            parts.vertices.emplace_back(point->getX(), point->getY());
            parts.partEnds.push_back(1);
        }
        break;
    case wkbMultiPoint:
        if (kind == ShapeKind::Point) {
            for (const OGRPoint* point : *geometry->toMultiPoint()) {
                parts.vertices.emplace_back(point->getX(), point->getY());
                parts.partEnds.push_back(static_cast<std::uint32_t>(parts.vertices.size()));
            }
        }
        break;
    default:
        break;
    }
    return parts;
}

// A point inside the shape, found once: a concave or ringed municipality's centre can lie
// outside it. Without GEOS, or when it fails, the centre of the bounds.
QPointF labelPointOf(const OGRGeometry* geometry, const ShapeGeometry& shape)
{
    const MapPoint centre = shape.bounds().center();
    const QPointF fallback(centre.x, centre.y);
    if (shape.kind() == ShapeKind::Point)
        return shape.detail().vertices.empty() ? fallback : shape.detail().vertices.front();
    if (!geometry || shape.kind() != ShapeKind::Polygon || shape.detail().vertices.empty()
        || !OGRGeometryFactory::haveGEOS())
        return fallback;
    const bool failedBefore = CPLGetLastErrorType() >= CE_Failure;
    OGRGeometryH found = OGR_G_PointOnSurface(OGRGeometry::ToHandle(const_cast<OGRGeometry*>(geometry)));
    QPointF point = fallback;
    if (found && !OGR_G_IsEmpty(found))
        point = QPointF(OGR_G_GetX(found, 0), OGR_G_GetY(found, 0));
    OGR_G_DestroyGeometry(found);
    if (!failedBefore)
        CPLErrorReset(); // a shape GEOS cannot handle is still a shape the map draws
    return point;
}

QStringList attributesOf(const OGRFeature& feature, int fieldCount)
{
    QStringList attributes;
    attributes.reserve(fieldCount);
    for (int i = 0; i < fieldCount; ++i)
        attributes.append(feature.IsFieldSetAndNotNull(i) ? QString::fromUtf8(feature.GetFieldAsString(i)) : QString());
    return attributes;
}

} // namespace

std::shared_ptr<const Dataset> readShapefileNow(const QString& path, const QString& datasetName)
{
    registerDrivers();
    QuietGdalErrors errors;
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    GDALDatasetUniquePtr source(
        GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    if (!source || source->GetLayerCount() < 1)
        fail(path, errors.failed() ? errors.message() : QStringLiteral("no es un archivo de formas válido."));

    OGRLayer* layer = source->GetLayer(0);
    OGRFeatureDefn* definition = layer->GetLayerDefn();
    auto dataset = std::make_shared<Dataset>();
    dataset->name = datasetName;
    dataset->kind = kindOf(layer->GetGeomType(), path);
    for (int i = 0; i < definition->GetFieldCount(); ++i)
        dataset->fieldNames.append(QString::fromUtf8(definition->GetFieldDefn(i)->GetNameRef()));

    std::vector<std::shared_ptr<ShapeGeometry>> shapes;
    layer->ResetReading();
    for (OGRFeatureUniquePtr feature(layer->GetNextFeature()); feature; feature.reset(layer->GetNextFeature())) {
        auto shape = std::make_shared<ShapeGeometry>(dataset->kind, partsOf(feature->GetGeometryRef(), dataset->kind));
        dataset->extent = dataset->extent.united(shape->bounds());
        const QPointF labelPoint = labelPointOf(feature->GetGeometryRef(), *shape);
        dataset->features.push_back({attributesOf(*feature, dataset->fieldNames.size()), shape, labelPoint});
        shapes.push_back(std::move(shape));
    }
    if (errors.failed())
        fail(path, errors.message());

    const double span = std::max(dataset->extent.width(), dataset->extent.height());
    std::vector<double> tolerances;
    for (double fraction : kLevelFractions)
        tolerances.push_back(span * fraction);
    if (span > 0) {
        for (const auto& shape : shapes)
            shape->buildLevels(tolerances);
    }
    return dataset;
}

// A dataset is only read once made, so maps of the same folder (the window's, the printed
// profile's) share it while any of them holds it, until its files change.
std::shared_ptr<const Dataset> readShapefile(const QString& path, const QString& datasetName)
{
    struct Held {
        FileStamp shapes;
        FileStamp attributes;
        std::weak_ptr<const Dataset> dataset;
    };
    static std::mutex mutex;
    static QHash<QString, Held> held;
    const QString attributesPath = path.left(path.size() - 4) + QStringLiteral(".dbf");
    const FileStamp shapes = fileStamp(path);
    const FileStamp attributes = fileStamp(attributesPath);
    const QString key = QFileInfo(path).absoluteFilePath() + QLatin1Char('\n') + datasetName;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto found = held.constFind(key);
        if (found != held.constEnd() && found->shapes == shapes && found->attributes == attributes)
            if (std::shared_ptr<const Dataset> dataset = found->dataset.lock())
                return dataset;
    }
    std::shared_ptr<const Dataset> dataset = readShapefileNow(path, datasetName);
    const std::lock_guard<std::mutex> lock(mutex);
    held.insert(key, {shapes, attributes, dataset});
    return dataset;
}
