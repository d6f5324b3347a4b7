/*
 * Checks ellipsoidalAreaKm2 on one-degree squares, with and without a hole. It also checks the
 * offline fact sheet: gatherOfflineFactSheet collects a municipality's place, map and summary
 * figures from a program folder, and offlineFactSheetPage renders these as HTML in a locale. The
 * cases use the sample folder, whose page carries the synthetic-data note, and a folder with only
 * the map, whose figures read "Sin datos". No page may contain a script, and names from the data
 * must come out HTML-escaped.
 */
#include "core/pages/offline_fact_sheet.h"
#include "core/report/municipality_atlas.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

const QString kSampleFolder = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER "/");
const QString kAddress = QStringLiteral("https://fichas.example/ficha.asp?id=");

// Every ring's vertices are appended to one list, and partEnds records the running count after
// each ring. With a 5-point square and a 5-point hole, partEnds is {5, 10}.
MapPolygon polygonOf(std::vector<std::vector<QPointF>> rings)
{
    VertexParts parts;
    for (const auto& ring : rings) {
        parts.vertices.insert(parts.vertices.end(), ring.begin(), ring.end());
        parts.partEnds.push_back(std::uint32_t(parts.vertices.size()));
    }
    return MapPolygon(std::make_shared<ShapeGeometry>(ShapeKind::Polygon, parts));
}

TEST(MunicipalityAtlas, AreasAreTakenOnTheEllipsoidWithHolesLeftOut)
{
    // One degree by one at the equator is 12,309 km² on WGS 84; at 60° south, about half.
    const auto square = [](double south) {
        return std::vector<QPointF>{{0, south}, {0, south + 1}, {1, south + 1}, {1, south}, {0, south}};
    };
    EXPECT_NEAR(ellipsoidalAreaKm2(polygonOf({square(0)})), 12309, 12);
    // The square spans 61° to 60° south. Near 60° a degree of longitude is about half as long as
    // at the equator, so the expected area is about half of 12,309 km².
    EXPECT_NEAR(ellipsoidalAreaKm2(polygonOf({square(-61)})), 6125, 30);
    const std::vector<QPointF> hole{{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}, {0.25, 0.25}};
    // The hole is 0.5 by 0.5 degrees, a quarter of the square near the equator, so three quarters
    // of the area should remain.
    EXPECT_NEAR(ellipsoidalAreaKm2(polygonOf({square(0), hole})), 12309 * 0.75, 12);
    // A default polygon has no rings and gives exactly zero.
    EXPECT_EQ(ellipsoidalAreaKm2(MapPolygon()), 0);
}

TEST(OfflineFactSheet, HoldsTheMunicipalityItsPlaceAndTheSummaryOfItsTabs)
{
    const QLocale spanish(QLocale::Spanish, QLocale::Bolivia);
    QTemporaryDir bare; // a map, and not one record file
    ASSERT_TRUE(QDir(bare.path()).mkpath("bases"));
    fixture::writeMiniBolivia(bare.filePath("bases"));
    const struct {
        QString folder;
        MunicipalityEntry municipality;
        QStringList shown;
        // Only the bare folder's case overrides this with false.
        bool sample = true; // says its figures are synthetic
    } cases[] = {
        {kSampleFolder,
         {"010101", "Sucre", {}},
         {"<h1>Sucre</h1>", "010101", "Chuquisaca", "Oropeza", "km²", "Superficie cultivada", "2.849 ha",
          "Total de cabezas de ganado", "126.406 cabezas", "97,51 %", "Eventos climáticos extremos 2002-2010",
          "10 eventos", "Principales cultivos:", "Fuente: Sorbel, 2011", "Fuente: Korvan, 2006",
          "data:image/png;base64,", "href=\"https://fichas.example/ficha.asp?id=010101\">Reintentar"}},
        {kSampleFolder, {"051201", "Uyuni", {}}, {"<h1>Uyuni</h1>", "051201", "Potosí", "Antonio Quijarro"}},
        {bare.path(),
         {"050101", "Potosí", {}},
         {"<h1>Potosí</h1>", "050101", "Superficie cultivada</th><td><span class=\"value\">Sin datos",
          "Fuente: Sorbel, 2011", "Reintentar"},
         false},
    };
    for (const auto& c : cases) {
        const QUrl address(kAddress + c.municipality.code);
        const OfflineFactSheet sheet = gatherOfflineFactSheet(c.folder, c.municipality, address);
        const QString page = offlineFactSheetPage(sheet, spanish);
        for (const QString& text : c.shown)
            EXPECT_TRUE(page.contains(text)) << c.municipality.name.toStdString() << ": " << text.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("<script"))) << "the page runs nothing";
        EXPECT_EQ(page.contains(QString::fromUtf8("Datos de ejemplo (sintéticos)")), c.sample)
            << c.folder.toStdString();
        // All cases have four summary figures, even the folder without record files, where they
        // read "Sin datos".
        EXPECT_EQ(sheet.figures.size(), 4);
    }
    const OfflineFactSheet sucre = gatherOfflineFactSheet(kSampleFolder, {"010101", "Sucre", {}}, QUrl(kAddress));
    ASSERT_TRUE(sucre.place);
    EXPECT_GT(sucre.place->areaKm2, 1000);
    EXPECT_LT(sucre.place->areaKm2, 3000);
    // largest holds three (name, value) pairs for the first figure, and the check expects them in
    // descending order of value.
    ASSERT_EQ(sucre.figures[0].largest.size(), 3);
    EXPECT_GE(sucre.figures[0].largest[0].second, sucre.figures[0].largest[1].second);
    // The map is shown at 320 × 260 and holds twice the pixels each way, sharp on a screen at scale 2.
    EXPECT_EQ(sucre.map.size(), QSize(640, 520));
    // The page asks for half the image's pixel size, so the 640 × 520 map shows at 320 × 260.
    EXPECT_TRUE(offlineFactSheetPage(sucre, spanish).contains(QStringLiteral("width=\"320\" height=\"260\"")));

    // Text from the data goes in as text.
    OfflineFactSheet quoted{{"020101", "<b>La Paz</b> & \"Cía\"", {}}, std::nullopt, {}, {}, QUrl(kAddress)};
    const QString page = offlineFactSheetPage(quoted, spanish);
    EXPECT_TRUE(page.contains("&lt;b&gt;La Paz&lt;/b&gt; &amp; &quot;Cía&quot;"));
    EXPECT_FALSE(page.contains("<b>La Paz</b>"));
}

} // namespace
