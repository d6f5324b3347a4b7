/*
 * Writes the five shapefile layers of the bases folder: municipalities together with lakes and
 * salt flats in one polygon layer, roads and rivers as lines, and towns and capitals as points.
 * Each layer is one ShapefileWriter given a geometry type and a field list, and every add passes
 * its values in the order of those fields.
 */
#include "map_layers.h"

#include "shapefile_writer.h"

#include <QDir>

namespace sample_data {

namespace {

// The program reads "DEPARTAM_1", "MUNICIPIO" and "CODSECCION" by name, and the name again
// by position: field 4.
const std::vector<FieldDefinition> municipalityFields = {
    {"DEPARTAM_1", OFTString, 12},
    {"MUNICIPIO", OFTString, 80},
    {"CODSECCION", OFTString, 6},
    {"PROVINCIA", OFTString, 40},
    {"NOMBRE", OFTString, 80},
};

void writeMunicipalities(const QString& path, const MapSources& s)
{
    // Values follow municipalityFields: department, name, code, province, then the name again for
    // the field read by position.
    ShapefileWriter layer(path, wkbPolygon, municipalityFields);
    for (const Municipality& m : *s.municipalities)
        layer.add(*m.shape, {m.department, m.name, m.code, m.province, m.name});
    // Lakes and salt flats are polygons of their own, classed by the department field.
    for (const NamedShape& lake : *s.lakes)
        layer.add(*lake.geometry, {"LAGO", lake.name, QString(), QString(), lake.name});
    for (const NamedShape& flat : *s.saltFlats)
        layer.add(*flat.geometry, {"SALAR", flat.name, QString(), QString(), flat.name});
}

void writeRivers(const QString& path, const MapSources& s)
{
    ShapefileWriter layer(path, wkbLineString, {{"NIVEL", OFTInteger, 2}});
    for (const NamedShape& river : *s.rivers) {
        // group holds the NIVEL text read from the source; text that is not a number becomes 0.
        const int level = river.group.toInt();
        // The layer holds single line strings, so a clipped river that became a multi line string
        // is split into one record per part, each keeping the level.
        if (const auto* parts = dynamic_cast<const OGRMultiLineString*>(river.geometry.get())) {
            for (const OGRLineString* part : parts)
                layer.add(*part, {level});
        } else {
            layer.add(*river.geometry, {level});
        }
    }
}

void writeRoads(const QString& path, const MapSources& s)
{
    ShapefileWriter layer(path, wkbLineString, {{"TIPO", OFTString, 12}});
    for (const Road& road : *s.roads)
        layer.add(road.line, {road.trunk ? "Principal" : "Secundario"});
}

void writePoints(const QString& path, const char* field, const std::vector<NamedShape>& places)
{
    // The field name is the one the source layer used for the name, PUEBLOS or COMUNIDAD, as
    // passed in by writeMapLayers.
    ShapefileWriter layer(path, wkbPoint, {{field, OFTString, 40}});
    for (const NamedShape& place : places)
        layer.add(*place.geometry, {place.name});
}

} // namespace

void writeMapLayers(const QString& basesDir, const MapSources& sources)
{
    const QDir dir(basesDir);
    writeMunicipalities(dir.filePath("municipios.shp"), sources);
    writeRoads(dir.filePath("caminos.shp"), sources);
    writeRivers(dir.filePath("rios_menores.shp"), sources);
    writePoints(dir.filePath("poblaciones.shp"), "PUEBLOS", *sources.towns);
    writePoints(dir.filePath("capitalesdep.shp"), "COMUNIDAD", *sources.capitals);
}

} // namespace sample_data
