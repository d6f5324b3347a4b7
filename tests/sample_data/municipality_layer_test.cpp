/*
 * Loads the sample's municipality shapefile once per suite into shared static lists. It then
 * checks the layer's fields, names, encoding and codes, and its geometry against source boundaries
 * read from the generator's source tree. Water features, marked by department LAGO or SALAR, stay
 * in features() but are left out of municipalities(). Areas come from projecting polygons into an
 * equal-area projection and summing their planar areas. Overlaps test bounding envelopes first and
 * compute an exact intersection only when those meet. The water union, the source units and the
 * respelled names are rebuilt inside each test that needs them.
 */
#include "core/text/text_folding.h"
#include "sample_data/record_reader.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// One record of the layer. Field 4 is read by index and the rest by name. geometry owns a clone of
// the record's shape, or is null when the record has none.
struct Feature {
    QString department, name, code, fieldFour;
    OGRGeometryUniquePtr geometry;
};

// Position plus one is the department number that leads each code. For example, Potosi sits at
// index 4, so its codes start with "05".
const QStringList departments = {"Chuquisaca", "La Paz", "Cochabamba", "Oruro", "Potosi",
                                 "Tarija", "Santa Cruz", "Beni", "Pando"};

bool isWater(const Feature& f)
{
    return f.department == "LAGO" || f.department == "SALAR";
}

// Projects each polygon into a Lambert azimuthal equal-area projection centred at -17, -64, where
// planar area is in square metres, then divides by one million. For example, 2.5e9 m² returns
// 2500.
double areaKm2(const OGRGeometry& g)
{
    OGRSpatialReference wgs84, laea;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Traditional GIS order keeps coordinates as longitude then latitude, which is how the
    // shapefile stores them.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    laea.importFromProj4("+proj=laea +lat_0=-17 +lon_0=-64 +datum=WGS84 +units=m +no_defs");
    std::unique_ptr<OGRCoordinateTransformation> ct(OGRCreateCoordinateTransformation(&wgs84, &laea));
    // Overlays may return lines or points along shared borders: only polygons have an area.
    double area = 0;
    const std::function<void(const OGRGeometry&)> add = [&](const OGRGeometry& part) {
        // Collections are walked recursively, so each polygon inside a multipolygon or a mixed
        // overlay result adds its area. Lines and points match neither branch and add nothing.
        if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(&part)) {
            for (const OGRGeometry* child : collection)
                add(*child);
        } else if (const auto* polygon = dynamic_cast<const OGRPolygon*>(&part)) {
            // The input is const, so the transform is applied to a copy.
            OGRPolygon projected(*polygon);
            projected.transform(ct.get());
            area += projected.get_Area();
        }
    };
    add(g);
    return area / 1e6;
}

class SampleDataMunicipalityLayer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        GDALAllRegister();
        std::unique_ptr<GDALDataset> ds(GDALDataset::Open(sampleDir("bases/municipios.shp").toUtf8(), GDAL_OF_VECTOR));
        ASSERT_TRUE(ds) << "no municipios.shp in " << sampleDir().toStdString();
        OGRLayer* layer = ds->GetLayer(0);
        OGRFeatureDefn* defn = layer->GetLayerDefn();
        // Field names are kept in layer order so a test can check their positions.
        for (int i = 0; i < defn->GetFieldCount(); ++i)
            fieldNames() << defn->GetFieldDefn(i)->GetNameRef();
        for (const auto& f : *layer) {
            features().push_back({QString::fromUtf8(f->GetFieldAsString("DEPARTAM_1")),
                                  QString::fromUtf8(f->GetFieldAsString("MUNICIPIO")),
                                  QString::fromUtf8(f->GetFieldAsString("CODSECCION")),
                                  QString::fromUtf8(f->GetFieldAsString(4)),
                                  OGRGeometryUniquePtr(f->GetGeometryRef() ? f->GetGeometryRef()->clone() : nullptr)});
        }
    }
    // A function-local static shared by every test of the suite and filled once by SetUpTestSuite.
    static std::vector<Feature>& features()
    {
        static std::vector<Feature> all;
        return all;
    }
    static QStringList& fieldNames()
    {
        static QStringList names;
        return names;
    }
    // Returns pointers into features(), which stay valid because that vector is not changed after
    // setup.
    static std::vector<const Feature*> municipalities()
    {
        std::vector<const Feature*> result;
        for (const Feature& f : features())
            if (!isWater(f))
                result.push_back(&f);
        return result;
    }
};

TEST_F(SampleDataMunicipalityLayer, HasTheFieldsTheMapReadsByNameAndTheNameAtIndexFour)
{
    // At least five fields are required so that index 4 exists.
    ASSERT_GE(fieldNames().size(), 5);
    EXPECT_EQ(fieldNames().mid(0, 3), (QStringList{"DEPARTAM_1", "MUNICIPIO", "CODSECCION"}));
    for (const Feature& f : features())
        EXPECT_EQ(f.fieldFour, f.name) << "field 4 must repeat the name";
}

// The selector lists these names and a name leads to one municipality.
TEST_F(SampleDataMunicipalityLayer, NamesAreUnique)
{
    QStringList layer;
    for (const Feature* f : municipalities())
        layer << f->name;
    // Land features only. The count stays at 337 after removing duplicates only if every name is
    // distinct.
    EXPECT_EQ(layer.size(), 337);
    layer.removeDuplicates();
    EXPECT_EQ(layer.size(), 337);
}

TEST_F(SampleDataMunicipalityLayer, NamesAreStoredInWindows1252WithACodePageFile)
{
    QFile cpg(sampleDir("bases/municipios.cpg"));
    ASSERT_TRUE(cpg.open(QIODevice::ReadOnly));
    EXPECT_EQ(cpg.readAll().trimmed(), "CP1252");
    QFile dbf(sampleDir("bases/municipios.dbf"));
    ASSERT_TRUE(dbf.open(QIODevice::ReadOnly));
    const QByteArray bytes = dbf.readAll();
    // In Windows-1252 this letter is the single byte 0xF1, while UTF-8 writes it as two bytes.
    // Finding the first form and not the second shows which encoding was used.
    EXPECT_TRUE(bytes.contains("Nuestra Se\xf1ora de La Paz"));
    EXPECT_FALSE(bytes.contains("Se\xc3\xb1ora")) << "UTF-8 in the .dbf";
}

TEST_F(SampleDataMunicipalityLayer, CodesAreUniqueSixDigitsLedByTheDepartmentNumber)
{
    static const QRegularExpression sixDigits("^\\d{6}$");
    QSet<QString> seen;
    for (const Feature* f : municipalities()) {
        ASSERT_TRUE(departments.contains(f->department)) << f->department.toStdString();
        EXPECT_TRUE(sixDigits.match(f->code).hasMatch()) << f->name.toStdString();
        // For example, a code starting "05" gives 5, which must equal index 4 of Potosi plus one.
        EXPECT_EQ(f->code.left(2).toInt(), departments.indexOf(f->department) + 1) << f->name.toStdString();
        // seen collects codes across all land features, so a repeat anywhere fails.
        EXPECT_FALSE(seen.contains(f->code)) << "duplicate " << f->code.toStdString();
        seen.insert(f->code);
    }
}

TEST_F(SampleDataMunicipalityLayer, HoldsTheTenFichaIneExceptionCodes)
{
    std::map<QString, QString> departmentOf;
    // Maps each code to its department so every listed code can be looked up once.
    for (const Feature* f : municipalities())
        departmentOf[f->code] = f->department;
    for (const char* code : {"010704", "020203", "020204", "020404", "020405", "022002", "030303", "031602", "050204",
                             "051103"}) {
        ASSERT_TRUE(departmentOf.count(code)) << code;
        // For example, "031602" gives 3, which names departments[2], Cochabamba.
        EXPECT_EQ(departmentOf[code], departments[QString(code).left(2).toInt() - 1]) << code;
    }
}

TEST_F(SampleDataMunicipalityLayer, HoldsLakesAndTheTwoSaltFlatsUnderTheirOwnNames)
{
    static const QRegularExpression sixDigits("^\\d{6}$");
    std::map<QString, double> saltFlats;
    QStringList lakes;
    for (const Feature& f : features()) {
        if (!isWater(f))
            continue;
        // Water must not carry a six-digit code, which keeps it out of the code checks.
        EXPECT_FALSE(sixDigits.match(f.code).hasMatch()) << "water with a municipality code: " << f.name.toStdString();
        EXPECT_FALSE(f.name.isEmpty());
        if (f.department == "SALAR")
            saltFlats[f.name] = areaKm2(*f.geometry);
        else
            lakes << f.name;
    }
    for (const char* lake : {"Lago Titicaca", "Lago Poopó", "Lago Uru Uru", "Lago Coipasa", "Lago Rogaguado"})
        EXPECT_TRUE(lakes.contains(QString::fromUtf8(lake))) << lake;
    ASSERT_EQ(saltFlats.size(), 2u);
    // The room the boundaries leave for them, next to their areas on the ground (10,500 and 2,200 km²).
    EXPECT_NEAR(saltFlats["Salar de Uyuni"], 10000, 1000);
    EXPECT_NEAR(saltFlats["Salar de Coipasa"], 2500, 500);
}

struct SourceUnit {
    QString code, department, name;
    OGRGeometryUniquePtr shape;
};

std::vector<SourceUnit> sourceUnits()
{
    // Reads the source boundaries. If the file cannot be opened, the list comes back empty.
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(
        QDir(SAMPLE_SOURCE_DIR).filePath("geodata/municipios_limites.geojson").toUtf8(), GDAL_OF_VECTOR));
    std::vector<SourceUnit> units;
    if (!ds)
        return units;
    for (const auto& f : *ds->GetLayer(0)) {
        QString department = QString::fromUtf8(f->GetFieldAsString("nombre_dep"));
        // Replacing "í" with "i" makes a source name such as Potosí match the spelling in
        // departments.
        units.push_back({QString::fromUtf8(f->GetFieldAsString("codigo_ine")), department.replace("í", "i"),
                         QString::fromUtf8(f->GetFieldAsString("nombre_mun")),
                         OGRGeometryUniquePtr(f->GetGeometryRef()->clone())});
    }
    return units;
}

// The selector's spellings that differ from the source's, as the source tree lists them.
QSet<QString> respelledNames()
{
    // AUTODETECT_TYPE=NO keeps every CSV column as text, so names are read exactly as written.
    const char* const openOptions[] = {"AUTODETECT_TYPE=NO", nullptr};
    std::unique_ptr<GDALDataset> csv(
        GDALDataset::Open(QDir(SAMPLE_SOURCE_DIR).filePath("geodata/nombres_municipios.csv").toUtf8(),
                          GDAL_OF_VECTOR, nullptr, openOptions, nullptr));
    QSet<QString> names;
    // Without the file, the set stays empty and only names that match after folding can pass.
    if (csv)
        for (const auto& f : *csv->GetLayer(0))
            names.insert(QString::fromUtf8(f->GetFieldAsString("selector_name")));
    return names;
}

// Polygons of a multipolygon must join one by one: a collection does not take another whole.
void addParts(OGRMultiPolygon& parts, const OGRGeometry& g)
{
    // Nested collections are flattened, so only polygons reach parts. Lines and points are
    // dropped.
    if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(&g)) {
        for (const OGRGeometry* child : collection)
            addParts(parts, *child);
    } else if (dynamic_cast<const OGRPolygon*>(&g)) {
        parts.addGeometry(&g);
    }
}

OGRGeometryUniquePtr waterOf(const std::vector<Feature>& features)
{
    OGRMultiPolygon parts;
    for (const Feature& f : features)
        if (isWater(f))
            addParts(parts, *f.geometry);
    // UnionCascaded merges all water polygons into one geometry, owned by the returned pointer.
    return OGRGeometryUniquePtr(parts.UnionCascaded());
}

double overlapKm2(const OGRGeometry& a, const OGRGeometry& b)
{
    OGREnvelope ea, eb;
    a.getEnvelope(&ea);
    b.getEnvelope(&eb);
    // The envelope test is cheap and skips the exact intersection for shapes far apart. Touching
    // shapes still reach Intersection and may give an empty or zero-area result.
    if (!ea.Intersects(eb) || !a.Intersects(&b))
        return 0;
    const OGRGeometryUniquePtr common(a.Intersection(&b));
    return common->IsEmpty() ? 0.0 : areaKm2(*common);
}

TEST_F(SampleDataMunicipalityLayer, CodesAreTheSourceUnitsCodes)
{
    std::map<QString, QString> codeOf;
    for (const Feature* f : municipalities())
        codeOf[f->name] = f->code;
    const std::pair<const char*, const char*> known[] = {
        {"Sucre", "010101"}, {"Nuestra Señora de La Paz", "020101"}, {"Uyuni (Thola Pampa)", "051201"},
        {"Samaipata", "070901"}, {"Cobija", "090101"}, {"Sica Sica", "021301"}, {"Villamontes", "060303"},
    };
    for (const auto& [name, code] : known)
        EXPECT_EQ(codeOf[QString::fromUtf8(name)], code) << name;

    std::map<QString, const SourceUnit*> unitOf;
    const std::vector<SourceUnit> units = sourceUnits();
    // The source has 343 units against the 337 land municipalities, so some municipalities hold
    // more than one unit.
    ASSERT_EQ(units.size(), 343u);
    for (const SourceUnit& u : units)
        unitOf[u.code] = &u;
    const QSet<QString> respelled = respelledNames();
    for (const Feature* f : municipalities()) {
        ASSERT_TRUE(unitOf.count(f->code)) << f->name.toStdString() << " has no source code";
        const SourceUnit& unit = *unitOf[f->code];
        EXPECT_EQ(unit.department, f->department) << f->name.toStdString();
        // A name passes if it equals the source name after search folding, or if it appears in the
        // respelled list.
        EXPECT_TRUE(foldForSearch(unit.name) == foldForSearch(f->name) || respelled.contains(f->name))
            << f->name.toStdString() << " holds the code of " << unit.name.toStdString();
    }
}

// Each unit of the source lies in one municipality, all of it but the water cut out of it.
TEST_F(SampleDataMunicipalityLayer, EverySourceUnitLiesInExactlyOneMunicipality)
{
    const OGRGeometryUniquePtr water = waterOf(features());
    const auto all = municipalities();
    const std::vector<SourceUnit> units = sourceUnits();
    ASSERT_FALSE(units.empty());
    for (const SourceUnit& unit : units) {
        // dry is the unit's area minus its water part, which is the area its municipality should
        // hold.
        const double dry = areaKm2(*unit.shape) - overlapKm2(*unit.shape, *water);
        int holders = 0;
        for (const Feature* f : all) {
            const double inside = overlapKm2(*unit.shape, *f->geometry);
            // Overlaps below 0.01 km² count as shared borders, not holdings.
            if (inside < 0.01)
                continue;
            ++holders;
            // The tolerance is the larger of 0.01 km² and one ten-thousandth of dry. For example,
            // a 5000 km² unit allows 0.5 km².
            EXPECT_NEAR(inside, dry, std::max(0.01, dry * 1e-4))
                << unit.name.toStdString() << " is shared with " << f->name.toStdString();
            EXPECT_EQ(f->department, unit.department) << unit.name.toStdString();
        }
        EXPECT_EQ(holders, 1) << unit.code.toStdString() << " " << unit.name.toStdString();
    }
    double unitsArea = 0, municipalArea = 0;
    for (const SourceUnit& unit : units)
        unitsArea += areaKm2(*unit.shape);
    for (const Feature* f : all)
        municipalArea += areaKm2(*f->geometry);
    // The municipal total must fall below the source total, because water is cut out, but by less
    // than 1%.
    EXPECT_LT(municipalArea, unitsArea);
    EXPECT_GT(municipalArea, unitsArea * 0.99) << "more than the lakes were cut out";
}

TEST_F(SampleDataMunicipalityLayer, PolygonsAreValidAndNoneOverlaps)
{
    for (const Feature& f : features()) {
        ASSERT_TRUE(f.geometry) << f.name.toStdString();
        EXPECT_TRUE(f.geometry->IsValid()) << f.name.toStdString();
    }
    const OGRGeometryUniquePtr water = waterOf(features());
    const auto all = municipalities();
    // Starting j at i + 1 compares each pair once.
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_LT(overlapKm2(*all[i]->geometry, *water), 0.01) << all[i]->name.toStdString() << " lies under water";
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_LT(overlapKm2(*all[i]->geometry, *all[j]->geometry), 0.01)
                << all[i]->name.toStdString() << " overlaps " << all[j]->name.toStdString();
    }
}

// Sums the areas of interior rings, the holes inside polygons, recursing into collections. Outer
// boundaries add nothing.
double gapsKm2(const OGRGeometry& g)
{
    double area = 0;
    if (const auto* polygon = dynamic_cast<const OGRPolygon*>(&g)) {
        for (int i = 0; i < polygon->getNumInteriorRings(); ++i) {
            OGRPolygon gap;
            // The ring is cloned so the temporary polygon owns its own copy.
            gap.addRingDirectly(polygon->getInteriorRing(i)->clone());
            area += areaKm2(gap);
        }
    } else if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(&g)) {
        for (const OGRGeometry* child : collection)
            area += gapsKm2(*child);
    }
    return area;
}

// The gaps the boundaries leave for water are filled, and Titicaca lies beyond them.
TEST_F(SampleDataMunicipalityLayer, WaterFillsTheGapsBetweenMunicipalities)
{
    OGRMultiPolygon parts;
    for (const Feature* f : municipalities())
        addParts(parts, *f->geometry);
    const OGRGeometryUniquePtr land(parts.UnionCascaded());
    const OGRGeometryUniquePtr water = waterOf(features());
    // Any hole left in the union of land and water is a gap that neither fills.
    const OGRGeometryUniquePtr both(land->Union(water.get()));
    EXPECT_GT(gapsKm2(*land), 10000) << "the Uyuni salt flat and lakes Poopó and Uru Uru are gaps in the source";
    EXPECT_LT(gapsKm2(*both), 5.0) << "water gaps left unfilled";

    bool titicaca = false;
    for (const Feature& f : features()) {
        if (f.name != "Lago Titicaca")
            continue;
        titicaca = true;
        // The part of Titicaca outside all land municipalities.
        const OGRGeometryUniquePtr outside(f.geometry->Difference(land.get()));
        EXPECT_GT(areaKm2(*outside), 3000) << "Titicaca's Bolivian part is missing";
    }
    EXPECT_TRUE(titicaca);
}

TEST_F(SampleDataMunicipalityLayer, TownsAndCapitalsLieInsideTheirMunicipality)
{
    const auto all = municipalities();
    // Returns the code of every municipality whose shape contains the point. A point lying exactly
    // on a boundary is contained by neither side, so requiring one holder rules out both gaps and
    // overlaps.
    auto holdersOf = [&](const OGRPoint& point) {
        QStringList codes;
        for (const Feature* f : all)
            if (f->geometry->Contains(&point))
                codes << f->code;
        return codes;
    };
    for (const char* layerName : {"poblaciones", "capitalesdep"}) {
        std::unique_ptr<GDALDataset> ds(
            GDALDataset::Open(sampleDir(QString("bases/") + layerName + ".shp").toUtf8(), GDAL_OF_VECTOR));
        ASSERT_TRUE(ds) << layerName;
        for (const auto& f : *ds->GetLayer(0)) {
            const QStringList holders = holdersOf(*f->GetGeometryRef()->toPoint());
            EXPECT_EQ(holders.size(), 1) << layerName << ": " << f->GetFieldAsString(0);
        }
    }
    const std::pair<const char*, const char*> capitals[] = {
        {"Sucre", "010101"},   {"La Paz", "020101"},     {"Cochabamba", "030101"},
        {"Oruro", "040101"},   {"Potosí", "050101"},     {"Tarija", "060101"},
        {"Santa Cruz", "070101"}, {"Trinidad", "080101"}, {"Cobija", "090101"},
    };
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(sampleDir("bases/capitalesdep.shp").toUtf8(), GDAL_OF_VECTOR));
    ASSERT_TRUE(ds);
    std::map<QString, QStringList> capitalHolders;
    for (const auto& f : *ds->GetLayer(0))
        capitalHolders[QString::fromUtf8(f->GetFieldAsString("COMUNIDAD"))] = holdersOf(*f->GetGeometryRef()->toPoint());
    for (const auto& [name, code] : capitals)
        EXPECT_EQ(capitalHolders[QString::fromUtf8(name)], QStringList{code}) << name;
}

} // namespace
