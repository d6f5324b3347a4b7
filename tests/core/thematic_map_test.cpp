/*
 * Draws indicator values on the mini map. buildThematicMap turns values into classes, colours and
 * legend entries, showThematicMap applies them to the MapModel, and the tests read colours back at
 * map coordinates. showDepartments must restore the department map pixel for pixel. Further tests
 * check the legend's texts and swatches drawn by drawLegend, and check that legendNotes adds the
 * synthetic-data note only for the sample folder, where it makes the box taller.
 */
#include "core/indicators/indicator_set.h"
#include "core/indicators/thematic_map.h"
#include "core/map/map_model.h"
#include "core/map/map_setup.h"
#include "tests/map/map_image.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

namespace {

class ThematicMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        fixture::writeMiniBolivia(folder_.path());
        // colourAt converts map coordinates to pixels through this model, so the size stays fixed
        // for every rendered image.
        map_.setSize(QSize(300, 200));
        ASSERT_TRUE(setUpMunicipalityMap(map_, folder_.path()));
        // The order here matches the value lists below. Potosí and Potosi are both spelled, as a
        // layer may give them either way.
        municipalities_ = {{"020101", fixture::LaPazName, "La Paz"},
                           {"050101", "Acentuado", "Potosí"},
                           {"050102", fixture::QuotedName, "Potosi"},
                           {"080201", "Riberalta", "Beni"}};
        indicator_.title = QStringLiteral("Eventos climáticos extremos");
        indicator_.unit = QStringLiteral("eventos");
        indicator_.tab = QStringLiteral("Gestión del Riesgo Agropecuario");
        indicator_.source = QStringLiteral("Viceministerio de Defensa Civil, 2011");
    }

    QColor at(const QImage& image, double x, double y) const { return map_test::colourAt(image, map_, x, y); }

    QTemporaryDir folder_;
    MapModel map_;
    QList<MunicipalityEntry> municipalities_;
    Indicator indicator_;
};

TEST_F(ThematicMapTest, ColoursMunicipalitiesByClassKeepsLakesAndReturnsToDepartmentsExactly)
{
    const QImage departments = renderMapImage(map_);
    // The value list is 2, none, 9 and 30: three values to classify and one municipality without a
    // value.
    const ThematicMap thematic = buildThematicMap(indicator_, municipalities_, {2, std::nullopt, 9, 30},
                                                  ClassMethod::EqualIntervals, QLocale::c());
    ASSERT_EQ(thematic.classes.count(), 3) << "three values give three classes";
    EXPECT_EQ(thematic.withoutValue, 1);
    showThematicMap(map_, thematic);
    const QImage coloured = renderMapImage(map_);
    const QList<QColor> ramp = rampColours(ColourRamp::YellowOrangeRed, 3);
    EXPECT_EQ(at(coloured, 2, 8), ramp[0]) << "La Paz, the lowest class";
    // Three equal intervals between 2 and 30 are each 28 / 3 ≈ 9.33 wide, so the first runs up to
    // about 11.33 and 9 falls in it.
    EXPECT_EQ(at(coloured, 25, 2), ramp[0]) << "9 falls in the first of three equal intervals of 2 to 30";
    EXPECT_EQ(at(coloured, 27, 15), ramp[2]) << "Riberalta, the highest";
    EXPECT_EQ(at(coloured, 5, 5.5), QColor(171, 225, 254)) << "the lake keeps its colour";
    QSet<QRgb> noValue;
    // The row at y = 5 runs across the municipality without a value. A plain fill would give one
    // colour, so more than one colour shows the hatch.
    for (double x = 11; x < 19; x += 0.25)
        noValue.insert(at(coloured, x, 5).rgb());
    EXPECT_TRUE(noValue.contains(noValueColour().rgb()) && noValue.size() > 1)
        << "no value: grey with a hatch over it";

    showDepartments(map_);
    // Exact image equality means the thematic colours leave nothing behind once the departments
    // are shown again.
    EXPECT_EQ(renderMapImage(map_), departments);
}

TEST_F(ThematicMapTest, LegendTellsTitleUnitClassesMissingValuesAndSource)
{
    const ThematicMap thematic = buildThematicMap(indicator_, municipalities_, {2, std::nullopt, 9, 30},
                                                  ClassMethod::Quantiles, QLocale(QLocale::Spanish, QLocale::Bolivia));
    QStringList texts;
    for (const LegendEntry& entry : thematic.legend)
        texts << entry.text;
    // The values are whole counts, so each class after the first starts one above the previous
    // upper bound: 2, then 3 – 9, then 10 – 30.
    EXPECT_EQ(texts, QStringList({"2", "3 – 9", "10 – 30", "Sin datos (1)"})) << "counts of events";
    EXPECT_EQ(thematic.decimals, 0);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF box = drawLegend(painter, thematic, QPointF(10, 10));
    painter.end();
    EXPECT_TRUE(QRectF(image.rect()).contains(box));
    // Expects at least 15 pixels per line: one per legend entry plus title, unit and source.
    EXPECT_GT(box.height(), 15.0 * (thematic.legend.size() + 3)) << "a line each: title, unit, classes, source";
    QSet<QRgb> drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn.insert(image.pixel(x, y));
    // Every swatch colour must appear as a pixel in the image, which shows a swatch was drawn for
    // each entry.
    for (const LegendEntry& entry : thematic.legend)
        EXPECT_TRUE(drawn.contains(entry.colour.rgb())) << "a swatch for " << entry.text.toStdString();
}

// The sample's synthetic figures say so under the source; a folder without the marker's do not.
TEST(ThematicMapLegend, NotesTheSampleDataOnlyForTheSampleFolder)
{
    QTemporaryDir bare; // the map alone
    ASSERT_TRUE(QDir(bare.path()).mkpath("bases"));
    fixture::writeMiniBolivia(bare.filePath("bases"));
    const QString note = QString::fromUtf8("Datos de ejemplo (sintéticos)");
    const struct {
        QString folder;
        QStringList notes;
    } cases[] = {
        {QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER), {"Fuente: Viceministerio de Defensa Civil, 2011", note}},
        {bare.path(), {"Fuente: Viceministerio de Defensa Civil, 2011"}},
    };
    for (const auto& c : cases) {
        // The same call is used for both folders. The only difference expected is the note, and
        // with it the source line.
        IndicatorSet& indicators = folderIndicators(c.folder);
        const QList<MunicipalityEntry> municipalities = readMunicipalityDirectory(c.folder);
        const std::optional<Indicator> indicator = indicators.find(QStringLiteral("eventos_extremos"));
        ASSERT_TRUE(indicator) << c.folder.toStdString();
        const ThematicMap thematic = buildThematicMap(*indicator, municipalities,
                                                      indicators.values(*indicator, municipalities), ClassMethod::Quantiles);
        EXPECT_EQ(legendNotes(thematic), c.notes) << c.folder.toStdString();
    }

    // The note takes a line of the box.
    const QString folder = QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER);
    IndicatorSet& indicators = folderIndicators(folder);
    const QList<MunicipalityEntry> municipalities = readMunicipalityDirectory(folder);
    const Indicator indicator = *indicators.find(QStringLiteral("eventos_extremos"));
    ThematicMap thematic = buildThematicMap(indicator, municipalities, indicators.values(indicator, municipalities),
                                            ClassMethod::Quantiles);
    // The image is not filled, because only the heights of the boxes are compared.
    QImage image(600, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    const qreal marked = drawLegend(painter, thematic, QPointF(10, 10)).height();
    // Turning off sampleData on the copied indicator drops the note. The box must then be more
    // than 10 pixels shorter.
    thematic.indicator.sampleData = false;
    const qreal unmarked = drawLegend(painter, thematic, QPointF(10, 10)).height();
    painter.end();
    EXPECT_GT(marked, unmarked + 10);
}

} // namespace
