/*
 * Checks which six-digit codes `hasNoFichaIne` rejects, and how a `MunicipalitySession` resolves
 * codes, exact names and map points against a polygon layer read from a shapefile written into a
 * temporary folder. The fixture writes five features, connects a `DataConnection` to the folder
 * and adds the resulting layer to a `MapModel`. Each test then builds sessions over that map. The
 * tests also pin the signal order: `selected` fires at once, `panelLoadDue` waits until the event
 * loop runs, and a failed search emits `notFound` once.
 */
#include "core/map/data_connection.h"
#include "core/map/map_model.h"
#include "core/session/ficha_ine.h"
#include "core/session/municipality_session.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>


namespace {

// Only exact matches count: a near code, five or seven digits, the empty string or a trailing
// space all give false.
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

// Four municipalities and a lake (no code) on a map 100 units high.
class MunicipalitySessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a usable folder the shapefile paths below mean nothing, so setup stops here.
        ASSERT_TRUE(folder_.isValid());
        // Each row pairs the five attribute values with a WKT polygon. The lake's empty code is
        // what the tests expect to keep it out of every lookup, and the Pequeño square is only 0.1
        // units wide.
        fixture::writeShapefile(folder_.path(), "municipios", fixture::Kind::Polygon,
                                {"DEPARTAM_1", "MUNICIPIO", "CODSECCION", "PROVINCIA", "NOMBRE"},
                                {
                                    {{"Santa Cruz", "Grande", "070101", "", ""}, "POLYGON((0 0,0 25,10 25,10 0,0 0))"},
                                    {{"La Paz", "Huarina", "020203", "", ""}, "POLYGON((20 0,20 3.12,23 3.12,23 0,20 0))"},
                                    {{"Potosi", "Pequeño", "050101", "", ""},
                                     "POLYGON((30 90,30 90.1,30.1 90.1,30.1 90,30 90))"},
                                    {{"Beni", "Alto", "080201", "", ""}, "POLYGON((40 0,40 100,50 100,50 0,40 0))"},
                                    {{"LAGO", "Lago", "", "", ""}, "POLYGON((60 0,60 10,70 10,70 0,60 0))"},
                                });
        // `connect()` must succeed before `findDataset` can return the layer written above.
        DataConnection connection;
        connection.setDatabase(folder_.path());
        ASSERT_TRUE(connection.connect());
        auto layer = std::make_shared<MapLayer>();
        layer->setDataset(connection.findDataset("municipios"));
        map_.layers().add(layer);
    }

    // The folder and its shapefile are removed with the fixture, so every test starts from a
    // freshly written file.
    QTemporaryDir folder_;
    MapModel map_;
};

// A code, an exact name or a map point leads to one municipality; anything else, and the lake, to none.
TEST_F(MunicipalitySessionTest, CodesNamesAndPointsLeadToTheirMunicipality)
{
    // `byName` picks `selectByName` over `select`, an empty code means no choice is expected, and
    // `fichaIne` is the expected `showsFichaIne`. For example, "020203" is found but is one of the
    // codes with no sheet, so its `fichaIne` is false.
    const struct {
        const char* asked;
        bool byName;
        const char* code; // "" for none
        bool fichaIne;
    } cases[] = {
        {"070101", false, "070101", true},
        {"020203", false, "020203", false},
        {"Pequeño", true, "050101", true},
        {"Alto", true, "080201", true},
        {"pequeño", true, "", false},
        {"Huarina ", true, "", false},
        {"x' OR '1'='1", true, "", false},
        {"", true, "", false},
        {"Lago", true, "", false},
        {"999999", false, "", false},
        {"07010", false, "", false},
        {"070101 ", false, "", false},
    };
    // A fresh session per case keeps the spy count and the shown state from leaking between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        MunicipalitySession session(map_);
        QSignalSpy notFound(&session, &MunicipalitySession::notFound);
        const QString asked = QString::fromUtf8(c.asked);
        const std::optional<MunicipalityChoice> choice = c.byName ? session.selectByName(asked) : session.select(asked);
        // A non-empty expected code means the search must succeed.
        const bool found = *c.code != 0;
        ASSERT_EQ(choice.has_value(), found);
        EXPECT_EQ(session.isShown(), found);
        EXPECT_EQ(notFound.count(), found ? 0 : 1);
        if (!found)
            continue;
        EXPECT_EQ(choice->code, c.code);
        EXPECT_EQ(session.code(), c.code);
        // Looking the returned code up again must give back the same name.
        EXPECT_EQ(session.municipalityOfCode(choice->code)->name, choice->name);
        EXPECT_EQ(choice->showsFichaIne, c.fichaIne);
        EXPECT_EQ(choice->extent.west(), choice->polygon.extent().west());
    }

    MunicipalitySession session(map_);
    // (5,10) lies inside the 0–10 by 0–25 square and (45,50) inside the full-height 40–50 strip.
    // (65,5) is in the lake and (90,90) is outside every polygon.
    EXPECT_EQ(session.municipalityAt({5, 10})->code, "070101");
    EXPECT_EQ(session.municipalityAt({45, 50})->name, "Alto");
    EXPECT_FALSE(session.municipalityAt({65, 5})) << "the lake is no municipality";
    EXPECT_FALSE(session.municipalityAt({90, 90}));
    QStringList codes;
    for (const MunicipalityEntry& municipality : session.municipalities())
        codes << municipality.code;
    // Only coded features are listed, in file order, so the lake is absent.
    EXPECT_EQ(codes, (QStringList{"070101", "020203", "050101", "080201"}));
}

TEST_F(MunicipalitySessionTest, TablesAreDueAfterTheCallerReturnsAndAFailedSearchHidesButKeepsTheCode)
{
    MunicipalitySession session(map_);
    QSignalSpy selected(&session, &MunicipalitySession::selected);
    QSignalSpy notFound(&session, &MunicipalitySession::notFound);
    QSignalSpy loads(&session, &MunicipalitySession::panelLoadDue);

    // The exact name succeeds, while "Huarina " with a trailing space failed above.
    ASSERT_TRUE(session.selectByName("Huarina"));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(loads.count(), 0) << "the load waits for the event loop";
    // Running queued events delivers the deferred `panelLoadDue`.
    QCoreApplication::processEvents();
    EXPECT_EQ(loads.count(), 1);

    // A failed search hides the municipality but keeps the last found code.
    EXPECT_FALSE(session.selectByName("Ninguno"));
    EXPECT_EQ(notFound.count(), 1);
    EXPECT_FALSE(session.isShown());
    EXPECT_EQ(session.code(), "020203");
    QCoreApplication::processEvents();
    EXPECT_EQ(loads.count(), 1) << "nothing found, nothing to load";
}

} // namespace
