#include "core/map/data_connection.h"
#include "core/map/map_model.h"
#include "core/session/ficha_ine.h"
#include "core/session/municipality_session.h"
#include "core/session/zoom_level.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>


namespace {

TEST(ZoomLevel, ChoosesTheFirstMatchingRow)
{
    const struct {
        double r;
        int position;
    } cases[] = {
        {312.0, 4},   {312.61, 5},   {10, 0},     {156.35, 4},  {4999.99, 8}, {2500.0, 8},
        {2499.99, 7}, {39.07, 1},    {19.536, 1}, {19.535, 0},  {0.001, 0},
        // Gaps between rows go to the nearer row; above the first row is still the first row's level.
        {312.601, 4}, {312.604, 5},  {78.16, 2},  {78.2, 3},    {39.071, 1},  {39.074, 2},
        {5000, 8},    {250000.0, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomLevelFor(c.r, 10000.0), c.position) << "r = " << c.r;
    // Only the ratio counts: the same r from other heights.
    EXPECT_EQ(zoomLevelFor(0.3126, 10.0), 4);
    EXPECT_EQ(zoomLevelFor(0.0, 10.0), 0);
}

TEST(FichaIne, TenCodesHaveNoSheet)
{
    for (const char* code : {"010704", "020203", "020204", "020404", "020405", "022002", "030303", "031602",
                             "050204", "051103"})
        EXPECT_TRUE(hasNoFichaIne(QString::fromLatin1(code))) << code;
    for (const char* code : {"010701", "20203", "0202030", "", "020203 "})
        EXPECT_FALSE(hasNoFichaIne(QString::fromLatin1(code))) << code;
}

} // namespace

namespace {

// Four municipalities on a map 100 units high, sized for known zoom levels.
class MunicipalitySessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        fixture::writeShapefile(folder_.path(), "municipios", fixture::Kind::Polygon,
                                {"DEPARTAM_1", "MUNICIPIO", "CODSECCION", "PROVINCIA", "NOMBRE"},
                                {
                                    {{"Santa Cruz", "Grande", "070101", "", ""}, "POLYGON((0 0,0 25,10 25,10 0,0 0))"},
                                    {{"La Paz", "Huarina", "020203", "", ""}, "POLYGON((20 0,20 3.12,23 3.12,23 0,20 0))"},
                                    {{"Potosi", "Pequeño", "050101", "", ""},
                                     "POLYGON((30 90,30 90.1,30.1 90.1,30.1 90,30 90))"},
                                    {{"Beni", "Alto", "080201", "", ""}, "POLYGON((40 0,40 100,50 100,50 0,40 0))"},
                                });
        DataConnection connection;
        connection.setDatabase(folder_.path());
        ASSERT_TRUE(connection.connect());
        auto layer = std::make_shared<MapLayer>();
        layer->setDataset(connection.findDataset("municipios"));
        map_.layers().add(layer);
    }

    QTemporaryDir folder_;
    MapModel map_;
};

TEST_F(MunicipalitySessionTest, NamesGiveTheirCodeZoomLevelAndFichaIne)
{
    const struct {
        QString name;
        bool found;
        int zoomLevel;
        bool fichaIne;
        QString code;
    } cases[] = {
        {"Grande", true, 8, true, "070101"},
        {"Huarina", true, 4, false, "020203"},
        {"Pequeño", true, 0, true, "050101"},
        {"Alto", true, 8, true, "080201"},
        {"pequeño", false, 0, false, ""},
        {"Pequeno", false, 0, false, ""},
        {"Huarina ", false, 0, false, ""},
        {"x' OR '1'='1", false, 0, false, ""},
        {"", false, 0, false, ""},
    };
    for (const auto& c : cases) {
        MunicipalitySession session(map_);
        const std::optional<MunicipalityChoice> choice = session.select(c.name);
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_EQ(choice.has_value(), c.found);
        EXPECT_EQ(session.isShown(), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(choice->zoomLevel, c.zoomLevel);
        EXPECT_EQ(choice->showsFichaIne, c.fichaIne);
        EXPECT_EQ(choice->code, c.code);
        EXPECT_EQ(session.code(), c.code);
        EXPECT_EQ(choice->extent.west(), choice->polygon.extent().west());
        EXPECT_EQ(choice->extent.height(), choice->polygon.extent().height());
    }
}

TEST_F(MunicipalitySessionTest, TablesAreDueAfterTheCallerReturnsAndAFailedSearchHidesButKeepsTheCode)
{
    MunicipalitySession session(map_);
    QSignalSpy selected(&session, &MunicipalitySession::selected);
    QSignalSpy notFound(&session, &MunicipalitySession::notFound);
    QSignalSpy loads(&session, &MunicipalitySession::panelLoadDue);

    ASSERT_TRUE(session.select("Huarina"));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(loads.count(), 0) << "the load waits for the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(loads.count(), 1);

    EXPECT_FALSE(session.select("Ninguno"));
    EXPECT_EQ(notFound.count(), 1);
    EXPECT_FALSE(session.isShown());
    EXPECT_EQ(session.code(), "020203");
    QCoreApplication::processEvents();
    EXPECT_EQ(loads.count(), 1) << "nothing found, nothing to load";
}

} // namespace
