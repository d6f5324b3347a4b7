#pragma once

#include <QString>
#include <QVariant>

#include <ogr_geometry.h>

#include <memory>
#include <vector>

class GDALDataset;
class OGRLayer;

namespace sample_data {

struct FieldDefinition {
    const char* name;
    OGRFieldType type;
    int width;
    int precision = 0;
};

// One shapefile with its .dbf in Windows-1252 (declared in a .cpg), WGS84 coordinates and a
// fixed date in the .dbf header, so that the same features always give the same bytes.
class ShapefileWriter {
public:
    ShapefileWriter(const QString& path, OGRwkbGeometryType type, const std::vector<FieldDefinition>& fields);
    ~ShapefileWriter();

    void add(const OGRGeometry& geometry, const std::vector<QVariant>& values);

private:
    std::unique_ptr<GDALDataset> dataset_;
    OGRLayer* layer_ = nullptr;
    std::vector<FieldDefinition> fields_;
};

} // namespace sample_data
