/*
 * Creates one shapefile layer at construction; add then appends features until the writer is
 * destroyed. The constructor replaces any file set already at the path, creates the layer and
 * declares the fields in the order given. add maps its values onto those fields by position. A
 * GDAL failure, or text that does not fit its field, throws std::runtime_error.
 */
#include "shapefile_writer.h"

#include "text_encoding.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QFileInfo>

#include <stdexcept>

namespace sample_data {

namespace {

constexpr const char* dbfDate = "DBF_DATE_LAST_UPDATE=2011-12-31";

} // namespace

ShapefileWriter::ShapefileWriter(const QString& path, OGRwkbGeometryType type, const std::vector<FieldDefinition>& fields)
    : fields_(fields)
{
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    if (!driver)
        throw std::runtime_error("GDAL has no shapefile driver");
    const QByteArray file = path.toUtf8();
    // Deleting through the driver removes the shapefile's sidecar files too, so nothing of an
    // older layer stays beside the new one.
    if (QFileInfo::exists(path))
        driver->Delete(file.constData());
    dataset_.reset(driver->Create(file.constData(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataset_)
        throw std::runtime_error("cannot create " + path.toStdString());

    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order keeps x as longitude and y as latitude, the way the geometries are
    // built.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // ENCODING makes GDAL write attribute text in Windows-1252, and SPATIAL_INDEX=NO leaves out
    // the .qix index file.
    const char* const options[] = {"ENCODING=CP1252", dbfDate, "SPATIAL_INDEX=NO", nullptr};
    const QByteArray layerName = QFileInfo(path).completeBaseName().toUtf8();
    layer_ = dataset_->CreateLayer(layerName.constData(), &wgs84, type, const_cast<char**>(options));
    if (!layer_)
        throw std::runtime_error("cannot create the layer of " + path.toStdString());
    for (const FieldDefinition& definition : fields_) {
        OGRFieldDefn field(definition.name, definition.type);
        field.SetWidth(definition.width);
        field.SetPrecision(definition.precision);
        if (layer_->CreateField(&field) != OGRERR_NONE)
            throw std::runtime_error(std::string("cannot create field ") + definition.name);
    }
}

// Defined here, where GDALDataset is a complete type, so the unique_ptr can delete it; deleting
// the dataset closes it and flushes the files.
ShapefileWriter::~ShapefileWriter() = default;

void ShapefileWriter::add(const OGRGeometry& geometry, const std::vector<QVariant>& values)
{
    OGRFeature feature(layer_->GetLayerDefn());
    // Values beyond the declared fields are ignored, and fields given no value are left unset.
    for (size_t i = 0; i < values.size() && i < fields_.size(); ++i) {
        const QVariant& v = values[i];
        switch (fields_[i].type) {
        case OFTInteger: feature.SetField(static_cast<int>(i), v.toInt()); break;
        case OFTReal: feature.SetField(static_cast<int>(i), v.toDouble()); break;
        default:
            // GDAL would shorten a long text or put '?' for a missing character, and only warn.
            if (toWindows1252(v.toString()).size() > fields_[i].width)
                throw std::runtime_error("text too long for field " + std::string(fields_[i].name));
            // GDAL takes UTF-8 here and recodes it for the .dbf.
            feature.SetField(static_cast<int>(i), v.toString().toUtf8().constData());
            break;
        }
    }
    feature.SetGeometry(&geometry);
    if (layer_->CreateFeature(&feature) != OGRERR_NONE)
        throw std::runtime_error("cannot write a feature");
}

} // namespace sample_data
