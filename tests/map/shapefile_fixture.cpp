/*
 * Writes test shapefiles with GDAL/OGR. writeShapefile creates one dataset with a single layer of
 * point, line or polygon geometry and 80-character string fields. It stores each row's values by
 * field position and reads its geometry from WKT, throwing std::runtime_error on a creation, WKT
 * or write failure. writeMiniBolivia uses it to build the five datasets the map tests expect.
 * Their geometry lies within x 0 to 30 and y 0 to 20, with a hole, a multipolygon, and accented
 * and unaccented department names.
 */
#include "tests/map/shapefile_fixture.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QDir>
#include <stdexcept>

namespace fixture {

void writeShapefile(const QString& folder, const QString& name, Kind kind, const QStringList& fields,
                    const std::vector<Row>& rows)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    const QByteArray path = QDir(folder).filePath(name + ".shp").toUtf8();
    // A vector-only dataset is created with zero raster size, zero bands and GDT_Unknown. The
    // dataset is closed, and its files written, when the pointer goes out of scope.
    GDALDatasetUniquePtr dataset(driver->Create(path.constData(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataset)
        throw std::runtime_error("cannot create " + path.toStdString());
    // Any kind other than Point or Line becomes a polygon.
    const OGRwkbGeometryType type = kind == Kind::Point ? wkbPoint : kind == Kind::Line ? wkbLineString : wkbPolygon;
    // Values are stored in CP1252, so accented strings such as "Potosí" are written in that code
    // page.
    const char* options[] = {"ENCODING=CP1252", nullptr};
    OGRLayer* layer = dataset->CreateLayer(name.toUtf8().constData(), nullptr, type, const_cast<char**>(options));
    for (const QString& field : fields) {
        OGRFieldDefn definition(field.toUtf8().constData(), OFTString);
        definition.SetWidth(80);
        layer->CreateField(&definition);
    }
    for (const Row& row : rows) {
        OGRFeature feature(layer->GetLayerDefn());
        // Values are assigned by position, so a row with fewer values than fields leaves the rest
        // unset.
        for (int i = 0; i < row.values.size(); ++i)
            feature.SetField(i, row.values[i].toUtf8().constData());
        OGRGeometry* geometry = nullptr;
        // createFromWkt allocates the geometry, and SetGeometryDirectly hands ownership of it to
        // the feature.
        if (OGRGeometryFactory::createFromWkt(row.wkt, nullptr, &geometry) != OGRERR_NONE)
            throw std::runtime_error(std::string("bad WKT ") + row.wkt);
        feature.SetGeometryDirectly(geometry);
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            throw std::runtime_error("cannot write a feature of " + name.toStdString());
    }
}

void writeMiniBolivia(const QString& folder)
{
    // Row values below follow this field order.
    const QStringList municipalityFields = {"DEPARTAM_1", "MUNICIPIO", "CODSECCION", "PROVINCIA", "NOMBRE"};
    writeShapefile(folder, "municipios", Kind::Polygon, municipalityFields,
                   {
                       // The lake comes first: La Paz drawn over it shows it only through its hole.
                       {{"LAGO", LakeName, "", "", LakeName}, "POLYGON((4 4,4 6,6 6,6 4,4 4))"},
                       {{"La Paz", LaPazName, "020101", "Murillo", LaPazName},
                        "POLYGON((0 0,0 10,10 10,10 0,0 0),(4 4,6 4,6 6,4 6,4 4))"},
                       {{"Potosí", "Acentuado", "050101", "Frías", "Acentuado"}, "POLYGON((10 0,10 10,20 10,20 0,10 0))"},
                       {{"Potosi", QuotedName, "050102", "Frías", QuotedName}, "POLYGON((20 0,20 10,30 10,30 0,20 0))"},
                       {{"Beni", "Riberalta", "080201", "Vaca Díez", "Riberalta"},
                        "MULTIPOLYGON(((0 10,0 20,5 20,5 10,0 10)),((25 10,25 20,30 20,30 10,25 10)))"},
                   });
    // The road runs along y = 5 across the three southern squares. The river runs along x = 15
    // across the whole height.
    writeShapefile(folder, "caminos", Kind::Line, {"NOMBRE"}, {{{"Ruta 1"}, "LINESTRING(0 5,30 5)"}});
    writeShapefile(folder, "rios_menores", Kind::Line, {"NOMBRE"}, {{{"Río"}, "LINESTRING(15 0,15 20)"}});
    // The town at (2, 2) and the capital at (8, 8) both lie inside La Paz, so their markers are
    // drawn over its fill.
    writeShapefile(folder, "poblaciones", Kind::Point, {"PUEBLOS"}, {{{"Pueblo Uno"}, "POINT(2 2)"}});
    writeShapefile(folder, "capitalesdep", Kind::Point, {"COMUNIDAD"}, {{{"Capital"}, "POINT(8 8)"}});
}

} // namespace fixture
