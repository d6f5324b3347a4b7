/*
 * Reads the fixture's shapefiles through DataConnection and MapLayer and checks fields, text
 * recoding, extents, lookups by field value, point searches, and errors from a missing folder or
 * damaged files. The fixture first writes the files into a temporary folder. The connection then
 * opens that folder, and the municipios dataset is handed to a MapLayer, which answers the
 * queries. Results are compared by their NOMBRE field.
 */
#include "core/map/data_connection.h"
#include "core/map/map_error.h"
#include "core/map/map_layer.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class MapData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder must exist and hold the fixture before connect and findDataset run.
        // findDataset would throw on an empty folder.
        ASSERT_TRUE(folder_.isValid());
        fixture::writeMiniBolivia(folder_.path());
        connection_.setDatabase(folder_.path());
        ASSERT_TRUE(connection_.connect());
        municipalities_.setDataset(connection_.findDataset("municipios"));
    }

    // Feature order is kept, so the comparisons also check the order the layer returns.
    static QStringList namesOf(const std::vector<MapFeature>& features)
    {
        QStringList names;
        for (const MapFeature& feature : features)
            names << feature.text("NOMBRE");
        return names;
    }

    QStringList namesWhere(const QString& field, const QString& value) const
    {
        return namesOf(municipalities_.featuresWhere(field, value));
    }

    QStringList namesAt(double x, double y) const { return namesOf(municipalities_.featuresAt({x, y})); }

    QTemporaryDir folder_;
    DataConnection connection_;
    MapLayer municipalities_;
};

// Field names come in file order, which is why index 4 is NOMBRE and index 0 is DEPARTAM_1 below.
// The layer's extent covers all five features: 0 to 30 across and 0 to 20 up.
TEST_F(MapData, ReadsFieldsAsUnicodeTextAndShapesInMapUnits)
{
    const Dataset& dataset = *municipalities_.dataset();
    EXPECT_EQ(dataset.name, "municipios");
    EXPECT_EQ(dataset.kind, ShapeKind::Polygon);
    EXPECT_EQ(dataset.fieldNames, QStringList({"DEPARTAM_1", "MUNICIPIO", "CODSECCION", "PROVINCIA", "NOMBRE"}));
    ASSERT_EQ(dataset.features.size(), 5u);
    EXPECT_EQ(dataset.features[1].attributes[4], fixture::LaPazName) << "recoded from the .cpg's code page";
    EXPECT_EQ(dataset.features[2].attributes[0], "Potosí");
    const MapRectangle extent = municipalities_.extent();
    EXPECT_DOUBLE_EQ(extent.west(), 0);
    EXPECT_DOUBLE_EQ(extent.south(), 0);
    EXPECT_DOUBLE_EQ(extent.east(), 30);
    EXPECT_DOUBLE_EQ(extent.north(), 20);
    EXPECT_TRUE(QFile::exists(QDir(folder_.path()).filePath("municipios.cpg")));
}

// Values are compared exactly: case, accents and a trailing space all count, and an empty value
// matches nothing. Field names match without regard to case ("departam_1"). A value holding quotes
// and an OR is taken as literal text and finds no feature.
TEST_F(MapData, LookupComparesExactlyAndTakesTheValueAsData)
{
    const struct {
        QString field, value;
        QStringList found;
    } cases[] = {
        {"MUNICIPIO", fixture::LaPazName, {fixture::LaPazName}},
        {"MUNICIPIO", "nuestra señora de la paz", {}},
        {"MUNICIPIO", "Nuestra Senora de La Paz", {}},
        {"MUNICIPIO", "Nuestra Señora de La Paz ", {}},
        {"DEPARTAM_1", "Potosi", {fixture::QuotedName}},
        {"DEPARTAM_1", "Potosí", {"Acentuado"}},
        {"departam_1", "Beni", {"Riberalta"}},
        {"MUNICIPIO", fixture::QuotedName, {fixture::QuotedName}},
        {"MUNICIPIO", "x' OR MUNICIPIO <> 'x", {}},
        {"MUNICIPIO", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesWhere(c.field, c.value), c.found) << c.field.toStdString() << " = " << c.value.toStdString();
}

TEST_F(MapData, FeaturesGiveTextFieldsAndTheShape)
{
    // An unknown field throws MapError, while a known field with no matching value gives an empty
    // vector.
    EXPECT_THROW(municipalities_.featuresWhere("NOEXISTE", "x"), MapError);
    EXPECT_TRUE(municipalities_.featuresWhere("MUNICIPIO", "Ninguno").empty());
    const std::vector<MapFeature> found = municipalities_.featuresWhere("MUNICIPIO", "Riberalta");
    ASSERT_EQ(found.size(), 1u);
    const MapFeature& riberalta = found.front();
    EXPECT_EQ(riberalta.text("CODSECCION"), "080201");
    // text() also finds its field without regard to case, and an unknown name throws.
    EXPECT_EQ(riberalta.text("nombre"), "Riberalta");
    EXPECT_THROW(riberalta.text("NOEXISTE"), MapError);
    // Riberalta's bounding box spans 0 to 30 across, but its two parts leave (15, 15) between
    // them. Containment therefore follows the parts, not the box.
    const MapPolygon shape = riberalta.polygon();
    const MapRectangle box = shape.extent();
    EXPECT_DOUBLE_EQ(box.west(), 0);
    EXPECT_DOUBLE_EQ(box.east(), 30);
    EXPECT_DOUBLE_EQ(box.south(), 10);
    EXPECT_DOUBLE_EQ(box.north(), 20);
    EXPECT_TRUE(shape.contains({27, 15}));
    EXPECT_FALSE(shape.contains({15, 15}));

    // caminos is a line dataset, so polygon() on one of its features throws instead of returning a
    // shape.
    MapLayer roads;
    roads.setDataset(connection_.findDataset("caminos"));
    const std::vector<MapFeature> road = roads.featuresWhere("NOMBRE", "Ruta 1");
    ASSERT_EQ(road.size(), 1u);
    EXPECT_THROW(road.front().polygon(), MapError) << "a line is no polygon";
}

// A point in La Paz's hole finds only the lake feature, not La Paz. A point between Riberalta's
// parts, or west of the data, finds nothing.
TEST_F(MapData, PointSearchFindsTheFeaturesThatContainThePoint)
{
    const struct {
        double x, y;
        QStringList found;
    } cases[] = {
        {2, 2, {fixture::LaPazName}},
        {5, 5, {fixture::LakeName}}, // in La Paz's hole
        {15, 5, {"Acentuado"}},
        {27, 12, {"Riberalta"}}, // second part
        {15, 15, {}},            // between the parts
        {-1, 5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesAt(c.x, c.y), c.found) << c.x << "," << c.y;
}

// connect() fails while the folder is missing, and findDataset throws when not connected. After
// the folder is created, connect succeeds, but an empty folder still has no datasets.
TEST(MapDataFolder, ConnectsOnlyToAnExistingFolder)
{
    QTemporaryDir folder;
    DataConnection connection;
    connection.setDatabase(folder.filePath("bases"));
    EXPECT_FALSE(connection.connect());
    EXPECT_THROW(connection.findDataset("municipios"), MapError);
    QDir(folder.path()).mkdir("bases");
    EXPECT_TRUE(connection.connect());
    EXPECT_THROW(connection.findDataset("municipios"), MapError) << "an empty folder has no datasets";
}

TEST(MapDataFolder, DamagedShapefilesRaiseErrorsInsteadOfCrashing)
{
    QTemporaryDir folder;
    fixture::writeMiniBolivia(folder.path());
    const QString shp = QDir(folder.path()).filePath("municipios.shp");

    // caminos.shp is replaced by 300 identical bytes, and municipios.shp loses its last 60 bytes.
    QFile garbage(QDir(folder.path()).filePath("caminos.shp"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write(QByteArray(300, '\x7f'));
    garbage.close();

    QFile truncated(shp);
    ASSERT_TRUE(truncated.open(QIODevice::ReadWrite));
    truncated.resize(truncated.size() - 60);
    truncated.close();

    DataConnection connection;
    connection.setDatabase(folder.path());
    // connect only needs the folder to exist, so it still succeeds. Each damaged dataset then
    // throws MapError when found.
    ASSERT_TRUE(connection.connect());
    EXPECT_THROW(connection.findDataset("caminos"), MapError);
    EXPECT_THROW(connection.findDataset("municipios"), MapError);
}

} // namespace
