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

struct Feature {
    QString department, name, code, fieldFour;
    OGRGeometryUniquePtr geometry;
};

const QStringList departments = {"Chuquisaca", "La Paz", "Cochabamba", "Oruro", "Potosi",
                                 "Tarija", "Santa Cruz", "Beni", "Pando"};

bool isWater(const Feature& f)
{
    return f.department == "LAGO" || f.department == "SALAR";
}

double areaKm2(const OGRGeometry& g)
{
    OGRSpatialReference wgs84, laea;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    laea.importFromProj4("+proj=laea +lat_0=-17 +lon_0=-64 +datum=WGS84 +units=m +no_defs");
    std::unique_ptr<OGRCoordinateTransformation> ct(OGRCreateCoordinateTransformation(&wgs84, &laea));
    // Overlays may return lines or points along shared borders: only polygons have an area.
    double area = 0;
    const std::function<void(const OGRGeometry&)> add = [&](const OGRGeometry& part) {
        if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(&part)) {
            for (const OGRGeometry* child : collection)
                add(*child);
        } else if (const auto* polygon = dynamic_cast<const OGRPolygon*>(&part)) {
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
    ASSERT_GE(fieldNames().size(), 5);
    EXPECT_EQ(fieldNames().mid(0, 3), (QStringList{"DEPARTAM_1", "MUNICIPIO", "CODSECCION"}));
    for (const Feature& f : features())
        EXPECT_EQ(f.fieldFour, f.name) << "field 4 must repeat the name";
}

TEST_F(SampleDataMunicipalityLayer, NamesAreExactlyTheSelectorsNames)
{
    QFile list(SELECTOR_NAMES_FILE);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList selector = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    QStringList layer;
    for (const Feature* f : municipalities())
        layer << f->name;
    EXPECT_EQ(layer.size(), 337);
    selector.sort();
    layer.sort();
    EXPECT_EQ(layer, selector);
}

TEST_F(SampleDataMunicipalityLayer, NamesAreStoredInWindows1252WithACodePageFile)
{
    QFile cpg(sampleDir("bases/municipios.cpg"));
    ASSERT_TRUE(cpg.open(QIODevice::ReadOnly));
    EXPECT_EQ(cpg.readAll().trimmed(), "CP1252");
    QFile dbf(sampleDir("bases/municipios.dbf"));
    ASSERT_TRUE(dbf.open(QIODevice::ReadOnly));
    const QByteArray bytes = dbf.readAll();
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
        EXPECT_EQ(f->code.left(2).toInt(), departments.indexOf(f->department) + 1) << f->name.toStdString();
        EXPECT_FALSE(seen.contains(f->code)) << "duplicate " << f->code.toStdString();
        seen.insert(f->code);
    }
}

TEST_F(SampleDataMunicipalityLayer, HoldsTheTenFichaIneExceptionCodes)
{
    std::map<QString, QString> departmentOf;
    for (const Feature* f : municipalities())
        departmentOf[f->code] = f->department;
    for (const char* code : {"010704", "020203", "020204", "020404", "020405", "022002", "030303", "031602", "050204",
                             "051103"}) {
        ASSERT_TRUE(departmentOf.count(code)) << code;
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
        EXPECT_FALSE(sixDigits.match(f.code).hasMatch()) << "water with a municipality code: " << f.name.toStdString();
        EXPECT_FALSE(f.name.isEmpty());
        if (f.department == "SALAR")
            saltFlats[f.name] = areaKm2(*f.geometry);
        else
            lakes << f.name;
    }
    EXPECT_TRUE(lakes.contains("Lago Titicaca"));
    EXPECT_TRUE(lakes.contains("Lago Poopó"));
    ASSERT_EQ(saltFlats.size(), 2u);
    EXPECT_NEAR(saltFlats["Salar de Uyuni"], 10500, 1000);
    EXPECT_NEAR(saltFlats["Salar de Coipasa"], 2200, 250);
}

TEST_F(SampleDataMunicipalityLayer, PolygonsAreValidAndPartitionTheirDepartmentsAroundTheWater)
{
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(
        QDir(SAMPLE_SOURCE_DIR).filePath("geodata/departamentos.geojson").toUtf8(), GDAL_OF_VECTOR));
    ASSERT_TRUE(ds);
    std::map<QString, OGRGeometryUniquePtr> departmentShapes;
    for (const auto& f : *ds->GetLayer(0))
        departmentShapes[QString::fromUtf8(f->GetFieldAsString("DEPARTAM_1"))].reset(f->GetGeometryRef()->clone());

    OGRMultiPolygon waterParts;
    for (const Feature& f : features()) {
        ASSERT_TRUE(f.geometry) << f.name.toStdString();
        EXPECT_TRUE(f.geometry->IsValid()) << f.name.toStdString();
        if (isWater(f))
            waterParts.addGeometry(f.geometry.get());
    }
    // Water polygons come from two sources; merge them before measuring what they cover.
    const OGRGeometryUniquePtr water(waterParts.UnionCascaded());

    std::map<QString, double> municipalArea;
    const auto all = municipalities();
    for (const Feature* f : all) {
        const OGRGeometry& department = *departmentShapes.at(f->department);
        const OGRGeometryUniquePtr outside(f->geometry->Difference(&department));
        EXPECT_LT(outside->IsEmpty() ? 0.0 : areaKm2(*outside), 0.01) << f->name.toStdString() << " leaves its department";
        const OGRGeometryUniquePtr wet(f->geometry->Intersection(water.get()));
        EXPECT_LT(wet->IsEmpty() ? 0.0 : areaKm2(*wet), 0.01) << f->name.toStdString() << " covers water";
        municipalArea[f->department] += areaKm2(*f->geometry);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        OGREnvelope a;
        all[i]->geometry->getEnvelope(&a);
        for (size_t j = i + 1; j < all.size(); ++j) {
            OGREnvelope b;
            all[j]->geometry->getEnvelope(&b);
            if (!a.Intersects(b) || !all[i]->geometry->Intersects(all[j]->geometry.get()))
                continue;
            const OGRGeometryUniquePtr overlap(all[i]->geometry->Intersection(all[j]->geometry.get()));
            EXPECT_LT(overlap->IsEmpty() ? 0.0 : areaKm2(*overlap), 0.01)
                << all[i]->name.toStdString() << " overlaps " << all[j]->name.toStdString();
        }
    }
    for (const auto& [name, shape] : departmentShapes) {
        const OGRGeometryUniquePtr wet(shape->Intersection(water.get()));
        const double land = areaKm2(*shape) - (wet->IsEmpty() ? 0.0 : areaKm2(*wet));
        EXPECT_NEAR(municipalArea[name], land, land * 0.001) << name.toStdString() << " not fully shared out";
    }
}

} // namespace
