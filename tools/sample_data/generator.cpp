/*
 * Builds the sample data folders end to end: generate clears earlier outputs, reads the source
 * layers from geodata/, fits the water and moves towns and capitals onto land, merges the
 * country's outline, clips the rivers to it and builds roads between the places. It then writes
 * the map layers, makes one profile per municipality to feed the record files and the
 * per-municipality pages, copies two assets and writes the marker file. The municipalities are
 * sorted by code before anything is written, and each MunicipalityData entry points into that
 * vector. Failures to read, write or merge are thrown as std::runtime_error.
 */
#include "generator.h"

#include "calendar_image.h"
#include "coverage.h"
#include "geodata.h"
#include "map_layers.h"
#include "municipal_units.h"
#include "municipality.h"
#include "parallel.h"
#include "place_fitting.h"
#include "plan_document.h"
#include "profile.h"
#include "record_files.h"
#include "roads.h"
#include "water.h"
#include "weather_pages.h"

#include "core/records/data_folder.h"

#include <ogr_api.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace sample_data {

namespace {

// Files of earlier runs that this run may replace; anything else in the folders is left alone.
const struct {
    // Folder, relative to the output directory.
    const char* folder;
    // A QDir wildcard matched against file names in that folder alone; subfolders are not
    // searched.
    const char* pattern;
} generatedFiles[] = {
    {"bases", "*.verid"}, {"bases", "buscar.html"},
    {"bases", "municipios.*"}, {"bases", "caminos.*"}, {"bases", "rios_menores.*"},
    {"bases", "poblaciones.*"}, {"bases", "capitalesdep.*"},
    {"clima", "[0-9][0-9][0-9][0-9][0-9][0-9].html"},
    {"calendarios", "[0-9][0-9][0-9][0-9][0-9][0-9].png"},
    {"pdms", "[0-9][0-9][0-9][0-9][0-9][0-9].pdf"},
};

// Creates the four folders first, which also creates the output directory if it is missing, so the
// removal loop always lists a folder that exists.
void prepareFolders(const QDir& out)
{
    for (const char* folder : {"bases", "clima", "calendarios", "pdms"})
        if (!out.mkpath(folder))
            throw std::runtime_error("cannot create " + out.filePath(folder).toStdString());
    for (const auto& g : generatedFiles) {
        QDir dir(out.filePath(g.folder));
        // QDir::Files lists files only, so a subfolder whose name matches a pattern is kept; the
        // result of remove is ignored here, and only the later writes throw.
        for (const QString& name : dir.entryList({g.pattern}, QDir::Files))
            dir.remove(name);
    }
}

// A plain write: the folders are rebuilt from scratch, and syncing hundreds of small files to
// disk one by one would take longer than generating them.
void saveFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open and a short write are both treated as failures; WriteOnly truncates any
    // existing file of that name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// Flattens the point layers into lon/lat places, in the order of the layers and then of their
// features; every geometry is read as a point.
std::vector<Place> placesOf(const std::vector<const std::vector<NamedShape>*>& pointLayers)
{
    std::vector<Place> places;
    for (const auto* layer : pointLayers)
        for (const NamedShape& p : *layer)
            places.push_back({p.geometry->toPoint()->getX(), p.geometry->toPoint()->getY()});
    return places;
}

// Outlines the country as the union of every municipality polygon and every water polygon, so
// lakes and salt flats between municipalities lie inside the outline instead of leaving holes.
// Each polygon is copied into one multipolygon and UnionCascaded dissolves the shared borders; a
// null result throws.
OGRGeometryUniquePtr countryOf(const std::vector<Municipality>& municipalities, const OGRGeometry& water)
{
    OGRMultiPolygon parts;
    for (const Municipality& m : municipalities)
        forEachPolygon(*m.shape, [&](const OGRPolygon& p) { parts.addGeometry(&p); });
    forEachPolygon(water, [&](const OGRPolygon& p) { parts.addGeometry(&p); });
    OGRGeometryUniquePtr country(parts.UnionCascaded());
    if (!country)
        throw std::runtime_error("cannot merge the country's outline");
    return country;
}

// The rivers' source was clipped to a coarser outline of the country.
std::vector<NamedShape> clippedTo(const std::vector<NamedShape>& lines, const OGRGeometry& area)
{
    std::vector<NamedShape> result;
    // A prepared geometry makes the repeated contains and intersects tests against one area
    // cheaper; the unique_ptr destroys it with OGRDestroyPreparedGeometry on every exit, including
    // a throw.
    const std::unique_ptr<std::remove_pointer_t<OGRPreparedGeometryH>, void (*)(OGRPreparedGeometryH)> prepared(
        OGRCreatePreparedGeometry(OGRGeometry::ToHandle(const_cast<OGRGeometry*>(&area))), OGRDestroyPreparedGeometry);
    for (const NamedShape& line : lines) {
        // A line wholly inside the area is cloned unchanged and skips the costlier Intersection.
        if (OGRPreparedGeometryContains(prepared.get(), OGRGeometry::ToHandle(line.geometry.get()))) {
            result.push_back({line.name, line.group, OGRGeometryUniquePtr(line.geometry->clone())});
            continue;
        }
        // A line that misses the area is dropped.
        if (!OGRPreparedGeometryIntersects(prepared.get(), OGRGeometry::ToHandle(line.geometry.get())))
            continue;
        // Cutting a line with a polygon can return a collection that mixes lines with points where
        // the line only touches the border. collect keeps only the line strings and recurses into
        // nested collections.
        OGRGeometryUniquePtr inside(line.geometry->Intersection(&area));
        auto parts = std::make_unique<OGRMultiLineString>();
        const std::function<void(const OGRGeometry&)> collect = [&](const OGRGeometry& g) {
            if (const auto* l = dynamic_cast<const OGRLineString*>(&g))
                parts->addGeometry(l);
            else if (const auto* c = dynamic_cast<const OGRGeometryCollection*>(&g))
                for (const OGRGeometry* child : c)
                    collect(*child);
        };
        collect(*inside);
        // A line that only touches the area yields no line parts and is dropped. Otherwise the
        // name and group carry over to a multi line string, even when it holds a single part.
        if (!parts->IsEmpty())
            result.push_back({line.name, line.group, OGRGeometryUniquePtr(parts.release())});
    }
    return result;
}

// Writes each municipality's weather page, calendar image and development plan in parallel, by
// index. Each index writes only files named by its own municipality code, so no two workers write
// the same path as long as the codes are distinct.
void writePages(const QDir& out, const std::vector<MunicipalityData>& data)
{
    forEachIndexInParallel(static_cast<int>(data.size()), [&](int i) {
        const MunicipalityData& d = data[i];
        const Municipality& m = *d.municipality;
        if (hasWeatherPage(m))
            saveFile(out.filePath("clima/" + m.code + ".html"), weatherPage(m).toUtf8());
        if (hasCalendar(m)) {
            const QString path = out.filePath("calendarios/" + m.code + ".png");
            if (!calendarImage(m, d.profile).save(path, "PNG"))
                throw std::runtime_error("cannot write " + path.toStdString());
        }
        if (hasDevelopmentPlan(m))
            saveFile(out.filePath("pdms/" + m.code + ".pdf"), developmentPlanPdf(m, d.profile));
    });
}

// For each record file, lists the municipalities whose key is not among the keys that file wrote.
// Example: with 340 municipalities and a file that wrote 335 keys, the line reads "name: 335
// municipalities; absent (5): …".
void writeReport(QTextStream& report, const std::vector<MunicipalityData>& data,
                 const std::vector<WrittenRecordFile>& files)
{
    for (const WrittenRecordFile& file : files) {
        QStringList absent;
        for (const MunicipalityData& d : data)
            if (!file.municipalityKeys.contains(municipalityKey(*d.municipality)))
                absent << d.municipality->name + " (" + d.municipality->code + ")";
        report << file.name << ": " << file.municipalityKeys.size() << " municipalities; absent ("
               << absent.size() << "): " << absent.join(", ") << "\n";
    }
    // count takes a plain function pointer, so the three has… predicates are passed by name. Each
    // count is the number of municipalities that qualify, which is the same test writePages uses.
    auto count = [&](bool (*has)(const Municipality&)) {
        return std::count_if(data.begin(), data.end(), [&](const MunicipalityData& d) { return has(*d.municipality); });
    };
    report << "clima: " << count(hasWeatherPage) << " pages; calendarios: " << count(hasCalendar)
           << " images; pdms: " << count(hasDevelopmentPlan) << " documents\n";
}

// Text of the marker file, whose name is kSampleDataMarker.
const char kMarkerText[] =
    "Esta carpeta contiene los datos de ejemplo de Ruvel: todas las cifras son sintéticas.\n"
    "Mientras este archivo esté aquí, Ruvel marca sus mapas, libros, perfiles y fichas como\n"
    "\"Datos de ejemplo (sintéticos)\". Bórrelo al poner datos reales en esta carpeta.\n";

} // namespace

void generate(const QString& sourceDir, const QString& outputDir, QTextStream* report)
{
    const QDir source(sourceDir);
    const QDir out(outputDir);
    const QString geodata = source.filePath("geodata/");
    // Earlier outputs are removed before any source is read, so a run that fails partway leaves
    // the folders without them rather than mixing old and new files.
    prepareFolders(out);

    std::vector<Municipality> municipalities = readMunicipalities(geodata + "municipios.csv");
    assignUnits(municipalities, readMunicipalUnits(geodata + "municipios_limites.geojson"),
                geodata + "nombres_municipios.csv", geodata + "unidades_absorbidas.csv");
    const std::vector<NamedShape> sourceLakes = readShapes(geodata + "lagos.geojson", "NOMBRE");
    // The rivers have no name field; their NIVEL value goes into group and is later written as the
    // river's level.
    const std::vector<NamedShape> sourceRivers = readShapes(geodata + "rios.geojson", nullptr, "NIVEL");
    std::vector<NamedShape> towns = readShapes(geodata + "poblaciones.geojson", "PUEBLOS");
    std::vector<NamedShape> capitals = readShapes(geodata + "capitalesdep.geojson", "COMUNIDAD");

    // Only the first feature of the outline layer is used; at throws if the layer is empty.
    const std::vector<NamedShape> outline = readShapes(geodata + "bolivia.geojson", nullptr);
    const WaterBodies water = fitWater(municipalities, sourceLakes, *outline.at(0).geometry);
    // Each area is measured on the municipality's shape as it stands after fitWater.
    for (Municipality& m : municipalities)
        m.areaKm2 = areaKm2(*m.shape);
    // Sorted by code, so every later output lists the municipalities in the same order whatever
    // the order of the CSV.
    std::sort(municipalities.begin(), municipalities.end(),
              [](const Municipality& a, const Municipality& b) { return a.code < b.code; });

    moveOntoLand(towns, municipalities);
    moveOntoLand(capitals, municipalities);
    // All water as one geometry: the union of the lakes merged with the union of the salt flats.
    // It is used both for the outline and for building roads.
    const OGRGeometryUniquePtr allWater(unionOf(water.lakes)->Union(unionOf(water.saltFlats).get()));
    const OGRGeometryUniquePtr country = countryOf(municipalities, *allWater);
    // Clipped to the outline just built from the municipalities and the fitted water.
    const std::vector<NamedShape> rivers = clippedTo(sourceRivers, *country);

    // Capitals first, so that a town at a capital joins the network at the capital's point.
    const std::vector<Road> roads = buildRoads(placesOf({&capitals, &towns}), *country, *allWater);

    // The map layers are written before any profile is made and do not depend on the profiles.
    writeMapLayers(out.filePath("bases"),
                   {&municipalities, &water.lakes, &water.saltFlats, &rivers, &towns, &capitals, &roads});

    // Each entry points into municipalities, so that vector must not grow or be re-sorted while
    // data is in use.
    std::vector<MunicipalityData> data;
    for (const Municipality& m : municipalities)
        data.push_back({&m, makeProfile(m)});
    // The keys each record file reports having written are kept for the report.
    const std::vector<WrittenRecordFile> recordFiles = writeRecordFiles(out.filePath("bases"), data);
    writePages(out, data);

    // Both assets are copied byte for byte from the source tree.
    saveFile(out.filePath("bases/buscar.html"), readFile(source.filePath("assets/buscar.html")));
    saveFile(out.filePath("LEEME.md"), readFile(source.filePath("assets/LEEME.md")));
    // The marker file is written after every other output file.
    saveFile(out.filePath(QString::fromLatin1(kSampleDataMarker)), QByteArray(kMarkerText));
    if (report)
        writeReport(*report, data, recordFiles);
}

} // namespace sample_data
