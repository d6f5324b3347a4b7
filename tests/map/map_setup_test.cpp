/*
 * Tests setUpMunicipalityMap against a small set of shapefiles written into a temporary "bases"
 * folder. The tests check the layers it adds and their symbols, the class renderer and the labels,
 * and the pixels of rendered images. They also check when detail layers appear with scale, and how
 * a missing folder or dataset fails. Each test first writes the fixture in SetUp. It then calls
 * setUpMunicipalityMap on a 300 by 200 MapModel before it inspects or renders anything. The
 * failure tests use their own folder and model.
 */
#include "core/map/layer_collection.h"
#include "core/map/map_error.h"
#include "core/map/map_model.h"
#include "core/map/map_setup.h"
#include "tests/map/map_image.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

using map_test::colourAt;

class MapSetUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir("bases"));
        fixture::writeMiniBolivia(bases());
        // The fixture's data spans 30 by 20 map units, so this size gives 10 pixels per map unit
        // in both directions.
        map_.setSize(QSize(300, 200));
    }

    QString bases() const { return root_.filePath("bases"); }

    QTemporaryDir root_;
    MapModel map_;
};

TEST_F(MapSetUp, AddsTheFiveLayersBottomToTopNumberedFromTheTop)
{
    // Index 0 is the topmost layer and index 4, municipios, is the bottom one. Looking a layer up
    // by name must give back the same object as looking it up by position, which is why the
    // addresses are compared.
    ASSERT_TRUE(setUpMunicipalityMap(map_, bases()));
    const struct {
        const char* name;
        QColor colour;
    } expected[] = {
        {"capitalesdep", QColor(255, 0, 0)},     {"poblaciones", QColor(255, 255, 255)},
        {"rios_menores", QColor(0, 255, 255)},   {"caminos", QColor(255, 113, 113)},
        {"municipios", QColor(12, 208, 124)},
    };
    ASSERT_EQ(map_.layers().count(), 5);
    for (int index = 0; index < 5; ++index) {
        const MapLayer& layer = map_.layers().item(index);
        EXPECT_EQ(layer.name(), expected[index].name);
        EXPECT_EQ(layer.symbol().color, expected[index].colour) << expected[index].name;
        EXPECT_EQ(&map_.layers().item(QString::fromLatin1(expected[index].name)), &layer);
    }
    EXPECT_EQ(map_.layers().item("capitalesdep").symbol().size, 6);
    EXPECT_EQ(map_.layers().item("capitalesdep").symbol().style, 0);
    EXPECT_EQ(map_.layers().item("poblaciones").symbol().style, 0);
    // A name that is not among the five layers throws MapError rather than returning an empty
    // layer.
    EXPECT_THROW(map_.layers().item("lagos"), MapError);

    // The extent matches the bounds of the fixture's polygons: x from 0 to 30 and y from 0 to 20.
    const MapRectangle extent = map_.extent();
    EXPECT_DOUBLE_EQ(extent.west(), 0);
    EXPECT_DOUBLE_EQ(extent.east(), 30);
    EXPECT_DOUBLE_EQ(extent.north(), 20);
    EXPECT_DOUBLE_EQ(extent.south(), 0);
}

TEST_F(MapSetUp, ColoursMunicipalitiesByTheElevenDepartmentValues)
{
    ASSERT_TRUE(setUpMunicipalityMap(map_, bases()));
    const ValueMapRenderer* renderer = map_.layers().item("municipios").valueRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->field(), "DEPARTAM_1");
    const struct {
        const char* value;
        QColor colour;
    } classes[] = {
        {"Chuquisaca", {193, 243, 20}}, {"La Paz", {253, 245, 94}},  {"Cochabamba", {252, 224, 131}},
        {"Oruro", {255, 181, 9}},       {"Potosi", {248, 141, 24}},  {"Tarija", {255, 83, 0}},
        {"Santa Cruz", {65, 182, 31}},  {"Beni", {152, 233, 63}},    {"Pando", {156, 254, 24}},
        {"LAGO", {171, 225, 254}},      {"SALAR", {219, 231, 240}},
    };
    // There are exactly eleven classes, checked in order, with the value strings and colours
    // paired by index.
    ASSERT_EQ(renderer->valueCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(renderer->value(i), classes[i].value);
        EXPECT_EQ(renderer->symbol(i).color, classes[i].colour) << classes[i].value;
    }
    // Class lookup is an exact string match, so an accented, lower-case or differently cased value
    // gets -1. The fixture's "Potosí" municipality is left unclassified because of this.
    EXPECT_EQ(renderer->classOf("Potosí"), -1);
    EXPECT_EQ(renderer->classOf("potosi"), -1);
    EXPECT_EQ(renderer->classOf("Lago"), -1);
}

TEST_F(MapSetUp, LabelsTownsCapitalsAndMunicipalitiesInFontsOfAFixedSize)
{
    ASSERT_TRUE(setUpMunicipalityMap(map_, bases()));
    const LabelRenderer* towns = map_.layers().item("poblaciones").labelRenderer();
    ASSERT_NE(towns, nullptr);
    EXPECT_EQ(towns->field(), "PUEBLOS");
    EXPECT_TRUE(towns->drawBackground());
    EXPECT_TRUE(towns->allowDuplicates());
    // font() gives the family that was asked for, while QFontInfo below gives the one the system
    // matched.
    EXPECT_EQ(towns->symbol(0).font().family(), "Calibri");
    EXPECT_EQ(towns->symbol(0).font().pointSize(), 8);
    EXPECT_FALSE(towns->symbol(0).font().bold());
    EXPECT_EQ(towns->symbol(0).color(), QColor(Qt::black));

    const LabelRenderer* capitals = map_.layers().item("capitalesdep").labelRenderer();
    ASSERT_NE(capitals, nullptr);
    EXPECT_EQ(capitals->field(), "COMUNIDAD");
    EXPECT_TRUE(capitals->drawBackground());
    EXPECT_FALSE(capitals->allowDuplicates());
    EXPECT_EQ(capitals->symbol(0).font().pointSize(), 10);
    EXPECT_TRUE(capitals->symbol(0).font().bold());
    EXPECT_EQ(capitals->symbol(0).color(), QColor(21, 46, 18));
    EXPECT_EQ(QFontInfo(capitals->symbol(0).font()).family(), "Carlito") << "Calibri's metric twin on Debian";

    // The municipality names come from areaLabels, which is kept apart from the renderer, so
    // setting labels does not replace the colour classes.
    const LabelRenderer* names = map_.layers().item("municipios").areaLabels();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->field(), "MUNICIPIO");
    EXPECT_EQ(names->symbol(0).font().pointSize(), 8);
    EXPECT_NE(map_.layers().item("municipios").valueRenderer(), nullptr) << "the names leave the colours as they were";
}

TEST_F(MapSetUp, LabelsAreReadableAtTheWholeCountryAndCapitalsAreWrittenOnce)
{
    // A town that is the capital itself, one of the same name elsewhere, and an ordinary town.
    fixture::writeShapefile(bases(), "poblaciones", fixture::Kind::Point, {"PUEBLOS"},
                            {{{"Pueblo Uno"}, "POINT(2 2)"}, {{"CAPITAL"}, "POINT(8.001 8)"}, {{"Capital"}, "POINT(22 8)"}});
    // Town 1, "CAPITAL", lies a thousandth of a unit from the capital at (8, 8) and is silenced
    // although its case differs. Town 2, "Capital", has the capital's exact spelling but lies far
    // away and stays labelled. Position therefore decides which town is silenced.
    ASSERT_TRUE(setUpMunicipalityMap(map_, bases()));
    const LabelRenderer* towns = map_.layers().item("poblaciones").labelRenderer();
    EXPECT_EQ(towns->silencedFeatures(), QSet<qsizetype>{1});

    for (const char* hidden : {"municipios", "caminos", "rios_menores", "capitalesdep"})
        map_.layers().item(hidden).setVisible(false);
    // Removing the scale limit lets towns draw at the whole country's extent. With the other
    // layers hidden, only the town's marker and label can leave dark pixels.
    map_.layers().item("poblaciones").setLargestScaleRatio({});
    const QImage image = renderMapImage(map_);
    const Viewport view = map_.viewport();
    const QPoint town = view.toPixel(2, 2).toPoint();
    // The scan covers 160 by 60 pixels around the town and skips the 9 by 9 square of its marker.
    // Top starts past the box so that the first dark pixel lowers it, and bottom stays -1 if no
    // text is found.
    int top = town.y() + 30, bottom = -1;
    for (int y = std::max(0, town.y() - 30); y < std::min(image.height(), town.y() + 30); ++y) {
        for (int x = std::max(0, town.x() - 80); x < std::min(image.width(), town.x() + 80); ++x) {
            const bool marker = std::abs(x - town.x()) <= 4 && std::abs(y - town.y()) <= 4;
            if (!marker && image.pixelColor(x, y).lightness() < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(bottom, 0) << "no label written";
    // The text's dark rows must span at least 7 pixels at 10 pixels per map unit.
    EXPECT_GE(bottom - top + 1, 7) << "the label's letters are too small to read";
}

// The selection's red outline keeps a white line on each side, so that it shows on a red ramp.
TEST_F(MapSetUp, TheSelectionsOutlineHasAWhiteHaloOnRedFills)
{
    ASSERT_TRUE(setUpMunicipalityMap(map_, bases()));
    map_.setSize(QSize(600, 400)); // 20 pixels a map unit
    // Both Potosi spellings get the same red fill and outline, so the squares from x = 10 to 20
    // and from 20 to 30 meet along a red edge at x = 20.
    auto red = std::make_shared<ValueMapRenderer>();
    red->setField("DEPARTAM_1");
    red->setValueCount(2);
    for (int i = 0; i < 2; ++i) {
        red->setValue(i, i == 0 ? "Potosi" : QString::fromUtf8("Potosí"));
        red->symbol(i).color = QColor(200, 0, 0);
        red->symbol(i).outlineColor = QColor(200, 0, 0);
    }
    MapLayer& municipalities = map_.layers().item("municipios");
    municipalities.setRenderer(red);
    // Removing the area labels keeps text away from the pixels sampled below.
    municipalities.setAreaLabels(nullptr);
    // This highlights the polygon from x = 20 to 30, whose west side is the sampled border.
    map_.setHighlight(municipalities.featuresWhere("MUNICIPIO", fixture::QuotedName).at(0).polygon());
    const QImage image = renderMapImage(map_);
    const QPoint edge = map_.viewport().toPixel(20, 5).toPoint(); // the border with the other red square
    const struct {
        int dx;
        QColor colour;
    } across[] = {{-8, QColor(200, 0, 0)}, {-2, Qt::white}, {0, QColor(255, 0, 0)}, {2, Qt::white}, {8, QColor(200, 0, 0)}};
    for (const auto& c : across)
        EXPECT_EQ(image.pixelColor(edge + QPoint(c.dx, 0)), c.colour) << c.dx << " pixels across the outline";
}

TEST_F(MapSetUp, DrawsFillsByClassHolesAndLayersInOrder)
{
    ASSERT_TRUE(setUpMunicipalityMap(map_, bases()));
    const QImage image = renderMapImage(map_);
    const struct {
        const char* what;
        double x, y;
        QColor colour;
    } cases[] = {
        {"La Paz", 2, 8, {253, 245, 94}},
        {"lake in La Paz's hole", 5, 5.5, {171, 225, 254}},
        {"Potosí unclassified", 12, 2, {190, 190, 190}},
        {"Potosi", 25, 2, {248, 141, 24}},
        {"Beni, first part", 2, 15, {152, 233, 63}},
        {"Beni, second part", 27, 15, {152, 233, 63}},
        {"between Beni's parts", 12, 18, {255, 255, 255}},
        {"no capital at the whole country's scale", 8, 8, {253, 245, 94}},
        {"no town at the whole country's scale", 2, 2, {253, 245, 94}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map_test::colourAt(image, map_, c.x, c.y), c.colour) << c.what;
}

TEST_F(MapSetUp, DetailLayersShowFromTheirScaleAboveTheMunicipalities)
{
    ASSERT_TRUE(setUpMunicipalityMap(map_, bases()));
    map_.setRequestedExtent(MapRectangle(1, 2.5, 10, 8.5)); // scale ratio 0.3: roads and capitals
    QImage image = renderMapImage(map_);
    // At this zoom the red capital marker is drawn over La Paz's yellow fill.
    EXPECT_EQ(map_test::colourAt(image, map_, 8, 8), QColor(255, 0, 0)) << "capital above La Paz";

    map_.setRequestedExtent(MapRectangle(0, 0, 4.5, 3)); // 0.15: towns as well
    image = renderMapImage(map_);
    // The white town marker at (2, 2) shows only at the closer zoom.
    EXPECT_EQ(map_test::colourAt(image, map_, 2, 2), QColor(255, 255, 255)) << "town above La Paz";
}

TEST(MapSetUpFailures, WithoutTheFolderNothingIsAdded)
{
    QTemporaryDir root;
    MapModel map;
    // The folder was never created, so the call returns false instead of throwing.
    EXPECT_FALSE(setUpMunicipalityMap(map, root.filePath("bases")));
    EXPECT_EQ(map.layers().count(), 0);
}

TEST(MapSetUpFailures, AMissingDatasetStopsTheSetUpWithAnError)
{
    QTemporaryDir root;
    // Here the fixture is written straight into the root folder, which is then passed as the data
    // folder.
    fixture::writeMiniBolivia(root.path());
    for (const char* extension : {".shp", ".shx", ".dbf", ".cpg"})
        QFile::remove(root.filePath(QStringLiteral("poblaciones") + extension));
    MapModel map;
    // A missing dataset throws MapError, unlike a missing folder, which returns false.
    try {
        setUpMunicipalityMap(map, root.path());
        ADD_FAILURE() << "no error";
    } catch (const MapError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("poblaciones")) << error.what();
    }
    // Layers are loaded bottom first: municipios, caminos, rios_menores, then poblaciones. The
    // failure at poblaciones keeps the first three, and the last one loaded, rios_menores, is on
    // top.
    ASSERT_EQ(map.layers().count(), 3) << "the layers before the missing one stay";
    EXPECT_EQ(map.layers().item(0).name(), "rios_menores");
}

} // namespace
