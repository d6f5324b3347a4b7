/*
 * Tests the bar-chart painters by painting onto a white image and measuring each bar as a run of
 * its series colour, taken from chartSeriesColour. Single-series bars must appear largest first,
 * with lengths in proportion to their values, even when a label is very long. Grouped bars must
 * use one shade per series, each darker than the last, with no bar for zero. Charts with nothing
 * to show must return false and leave the image untouched.
 */
#include "core/report/profile_charts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPainter>

namespace {

// Numbers in the charts are formatted for Spanish in Bolivia.
const QLocale kBolivia(QLocale::Spanish, QLocale::Bolivia);

QImage blankPage()
{
    // An opaque RGB32 image makes pixel() return the same value as QColor::rgb(), so colours
    // compare exactly.
    QImage image(700, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The bars of one colour from top to bottom: the longest run of the colour on each band of rows.
QList<int> barLengths(const QImage& image, const QColor& colour)
{
    // A bar is a band of consecutive rows containing the colour, and its length is the longest run
    // on any row of that band. For example, rows 10 to 19 with runs of 200 and rows 30 to 39 with
    // runs of 50 give {200, 50}.
    QList<int> lengths;
    bool inBar = false;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixel(x, y) == colour.rgb() ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > 0 && !inBar)
            lengths.append(longest);
        else if (longest > 0)
            lengths.last() = std::max(lengths.last(), longest);
        // A row without the colour ends the band, so the next coloured row starts a new entry.
        inBar = longest > 0;
    }
    return lengths;
}

TEST(ProfileCharts, BarsLargestFirstInProportion)
{
    struct Case {
        const char* name;
        QString longLabel;
    };
    for (const Case& c : {Case{"short labels", QStringLiteral("Haba")},
                          Case{"a label longer than the chart", QStringLiteral("Haba ").repeated(60)}}) {
        SCOPED_TRACE(c.name);
        QImage image = blankPage();
        QPainter painter(&image);
        const BarChart chart{QStringLiteral("Superficie cultivada"), QStringLiteral("ha"),
                             {{QStringLiteral("Papa"), 10}, {QStringLiteral("Maíz"), 40}, {c.longLabel, 25.5}}, 1};
        EXPECT_TRUE(paintBarChart(painter, QRectF(20, 20, 660, 360), chart, kBolivia));
        painter.end();

        // Drawn top to bottom, the bars must be Maíz (40), then the long label (25.5), then Papa
        // (10).
        const QList<int> lengths = barLengths(image, chartSeriesColour(0, 1));
        ASSERT_EQ(lengths.size(), 3);
        // The longest bar must still take over 40% of the width, so a long label cannot crowd it
        // out.
        EXPECT_GT(lengths[0], 660 * 0.4) << "labels leave the bars room";
        // 25.5 / 40 = 0.6375, and the measured ratio must land within 0.03 of it.
        EXPECT_NEAR(double(lengths[1]) / lengths[0], 25.5 / 40, 0.03);
        EXPECT_NEAR(double(lengths[2]) / lengths[0], 10.0 / 40, 0.03);
    }
}

TEST(ProfileCharts, GroupedBarsShowEachSeriesInItsShade)
{
    QImage image = blankPage();
    QPainter painter(&image);
    const GroupedBarChart chart{QStringLiteral("Presupuesto"), QStringLiteral("Bs"),
                                {QStringLiteral("Inicial"), QStringLiteral("Vigente"), QStringLiteral("Ejecutado")},
                                {{QStringLiteral("Funcionamiento"), {100, 80, 40}}, {QStringLiteral("Inversión"), {50, 200, 0}}}};
    EXPECT_TRUE(paintGroupedBarChart(painter, QRectF(20, 20, 660, 360), chart, kBolivia));
    painter.end();

    QList<QColor> shades;
    // Each series shade must be darker than the one before it.
    for (int s = 0; s < 3; ++s) {
        shades.append(chartSeriesColour(s, 3));
        if (s > 0) {
            EXPECT_LT(shades[s].lightness(), shades[s - 1].lightness()) << "told apart by lightness";
        }
    }
    // The legend's swatch comes first in each shade, then the bars in their groups' order.
    const QList<int> initial = barLengths(image, shades[0]);
    const QList<int> current = barLengths(image, shades[1]);
    const QList<int> executed = barLengths(image, shades[2]);
    ASSERT_EQ(initial.size(), 3);
    ASSERT_EQ(current.size(), 3);
    // Inversión executed nothing, so that shade shows only its legend swatch and one bar.
    ASSERT_EQ(executed.size(), 2) << "no bar for zero";
    // Lengths are divided by Vigente's bar for Inversión, the largest value at 200, so each ratio
    // is value / 200; for example, Funcionamiento's Inicial of 100 gives 0.5.
    EXPECT_NEAR(double(initial[1]) / current[2], 100.0 / 200, 0.03);
    EXPECT_NEAR(double(current[1]) / current[2], 80.0 / 200, 0.03);
    EXPECT_NEAR(double(executed[1]) / current[2], 40.0 / 200, 0.03);
    EXPECT_NEAR(double(initial[2]) / current[2], 50.0 / 200, 0.03);
}

TEST(ProfileCharts, NothingToShowDrawsNothing)
{
    QImage image = blankPage();
    // A copy of the blank page; painting into image detaches it, so blank stays white.
    const QImage blank = image;
    QPainter painter(&image);
    const QRectF area(20, 20, 660, 360);
    const QString title = QStringLiteral("Cabezas de ganado");
    // No bars, bars that are all zero, series without groups and groups without series names each
    // count as nothing to show.
    EXPECT_FALSE(paintBarChart(painter, area, BarChart{title, {}, {}, 0}, kBolivia));
    EXPECT_FALSE(paintBarChart(painter, area, BarChart{title, {}, {{QStringLiteral("Ovinos"), 0}}, 0}, kBolivia));
    EXPECT_FALSE(paintGroupedBarChart(painter, area, GroupedBarChart{title, {}, {QStringLiteral("Inicial")}, {}, 0},
                                      kBolivia));
    EXPECT_FALSE(paintGroupedBarChart(
        painter, area, GroupedBarChart{title, {}, {}, {{QStringLiteral("Inversión"), {5}}}, 0}, kBolivia));
    painter.end();
    // Not even the title may be drawn when a painter returns false.
    EXPECT_TRUE(image == blank);
}

} // namespace
