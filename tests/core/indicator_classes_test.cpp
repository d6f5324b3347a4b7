/*
 * Checks the indicator classing and legend code against small worked series. classify splits
 * values into classes, each with a lower and upper bound, by quantiles, equal intervals or natural
 * breaks. classOf maps a value to the class holding it. legendEntries turns the classes into
 * formatted ranges, coloured from rampColours, followed by a no-value entry. The tests pin exact
 * bounds, the rule that every value lands in the class bounding it, whole-number ranges for
 * counts, the lightness order of ramps and number formatting by locale.
 */
#include "core/indicators/class_breaks.h"
#include "core/indicators/colour_ramps.h"
#include "core/indicators/legend.h"
#include "core/text/number_text.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>

namespace {

using Bounds = std::vector<double>;

TEST(ClassBreaks, OnSmallKnownSeries)
{
    const std::vector<double> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<double> threeClumps = {22, 1, 2, 3, 10, 11, 12, 20, 21};
    const std::vector<double> tenAndAHalf = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5};
    const struct {
        const char* what;
        std::vector<double> values;
        ClassMethod method;
        Bounds upper;
        int classCount = 5;
    } cases[] = {
        {"quantiles of 1..10", ten, ClassMethod::Quantiles, {2, 4, 6, 8, 10}},
        {"equal intervals of 1.5..10.5", tenAndAHalf, ClassMethod::EqualIntervals, {3.3, 5.1, 6.9, 8.7, 10.5}},
        {"equal intervals of the counts 1..10 end on counts", ten, ClassMethod::EqualIntervals, {2, 4, 6, 8, 10}},
        {"natural breaks of three clumps", threeClumps, ClassMethod::NaturalBreaks, {3, 12, 22}, 3},
        {"quantiles of three clumps", threeClumps, ClassMethod::Quantiles, {2, 10, 12, 21, 22}},
        {"ties merge quantile classes", {1, 1, 1, 1, 1, 1, 2, 3, 4, 5}, ClassMethod::Quantiles, {1, 3, 5}},
        {"fewer distinct values than classes", {4, 4, 7, 7, 7}, ClassMethod::NaturalBreaks, {4, 7}},
        {"fewer distinct values, equal intervals", {4.5, 4.5, 7}, ClassMethod::EqualIntervals, {5.75, 7}},
        {"one value", {3.5}, ClassMethod::Quantiles, {3.5}},
        {"one value repeated", {2, 2, 2}, ClassMethod::EqualIntervals, {2}},
        {"none", {}, ClassMethod::NaturalBreaks, {}},
        {"values that are not numbers are left out", {NAN, 1, INFINITY, 2}, ClassMethod::Quantiles, {1, 2}},
    };
    for (const auto& c : cases) {
        const ValueClasses classes = classify(c.values, c.classCount, c.method);
        // ASSERT ends the test on a size mismatch, before the loop below could index past the
        // expected bounds.
        ASSERT_EQ(classes.upper.size(), c.upper.size()) << c.what;
        for (std::size_t i = 0; i < c.upper.size(); ++i)
            EXPECT_NEAR(classes.upper[i], c.upper[i], 1e-9) << c.what << ", class " << i;
    }
}

// Runs a skewed series with ties through all three methods. It has nine distinct values, enough
// for five classes each time.
TEST(ClassBreaks, EveryValueFallsInExactlyTheClassThatBoundsIt)
{
    const std::vector<double> values = {0, 0, 0.5, 3, 3, 3, 7, 12, 12.5, 40, 41, 400};
    for (ClassMethod method : {ClassMethod::Quantiles, ClassMethod::EqualIntervals, ClassMethod::NaturalBreaks}) {
        const ValueClasses classes = classify(values, 5, method);
        ASSERT_EQ(classes.count(), 5);
        EXPECT_EQ(classes.lower.front(), 0);
        EXPECT_EQ(classes.upper.back(), 400);
        for (double value : values) {
            const int found = classes.classOf(value);
            ASSERT_GE(found, 0) << value;
            EXPECT_LE(value, classes.upper[found]);
            // A value above the previous class's upper bound belongs to the next class, so classes
            // are closed at the top and open at the bottom.
            if (found > 0) {
                EXPECT_GT(value, classes.upper[found - 1]);
            }
        }
        // Values below the lowest bound or above the highest belong to no class.
        EXPECT_EQ(classes.classOf(-1), -1);
        EXPECT_EQ(classes.classOf(401), -1);
    }
}

// Counts: each class starts at the first whole number above the class before it, so the legend
// shows ranges that do not overlap, and every count falls in the class whose range shows it.
TEST(ClassBreaks, OfCountsAreWholeNumbersThatDoNotOverlap)
{
    std::vector<double> zeroToThirteen;
    for (int i = 0; i <= 13; ++i)
        zeroToThirteen.push_back(i);
    // Each case pairs a series with the legend it must produce. For 0..13 with equal intervals,
    // the width is 2.6, so the bounds 2.6, 5.2, 7.8 and 10.4 drop to 2, 5, 7 and 10, and each next
    // class starts one above. The fraction case keeps its shared bound 0.5 + 1.75 = 2.25 in both
    // of its ranges.
    const struct {
        const char* what;
        std::vector<double> values;
        ClassMethod method;
        int classCount;
        QStringList legend;
    } cases[] = {
        {"a class of zeros", {0, 0, 0, 0, 2, 3, 5, 6, 8, 9}, ClassMethod::Quantiles, 5, {"0", "1 – 3", "4 – 6", "7 – 9"}},
        {"equal intervals end on the count below", zeroToThirteen, ClassMethod::EqualIntervals, 5,
         {"0 – 2", "3 – 5", "6 – 7", "8 – 10", "11 – 13"}},
        {"natural breaks", {22, 1, 2, 3, 10, 11, 12, 20, 21}, ClassMethod::NaturalBreaks, 3, {"1 – 3", "4 – 12", "13 – 22"}},
        {"thousands", {1000, 2500, 1234567}, ClassMethod::Quantiles, 3, {"1.000", "1.001 – 2.500", "2.501 – 1.234.567"}},
        {"one count", {7, 7}, ClassMethod::EqualIntervals, 5, {"7"}},
        {"fractions keep shared bounds", {0.5, 1, 2.5, 4}, ClassMethod::EqualIntervals, 2, {"0,50 – 2,25", "2,25 – 4,00"}},
    };
    for (const auto& c : cases) {
        const ValueClasses classes = classify(c.values, c.classCount, c.method);
        QStringList shown;
        // The fourth argument is the count shown in the no-value entry; that entry is skipped here
        // so only ranges are compared.
        for (const LegendEntry& entry : legendEntries(classes, ColourRamp::Blues, decimalsFor(c.values), 0))
            if (!entry.noValue)
                shown << entry.text;
        EXPECT_EQ(shown, c.legend) << c.what;
        // Only series of whole numbers get the per-count check below.
        if (decimalsFor(c.values) != 0)
            continue;
        const double low = *std::min_element(c.values.begin(), c.values.end());
        const double high = *std::max_element(c.values.begin(), c.values.end());
        // Walks every whole number from one below the lowest value to one above the highest. The
        // class whose shown range holds a number must be the one classOf returns, so the gaps
        // between ranges (such as 2 to 3) hold no counts.
        for (double count = low - 1; count <= high + 1; ++count) {
            int shownIn = -1;
            for (int i = 0; i < classes.count(); ++i)
                if (classes.lower[i] <= count && count <= classes.upper[i])
                    shownIn = i;
            EXPECT_EQ(classes.classOf(count), shownIn) << c.what << ": " << count;
        }
    }
}

TEST(ColourRamps, LightestFirstAndOnlyForOneToFiveClasses)
{
    for (ColourRamp ramp : {ColourRamp::YellowOrangeRed, ColourRamp::Greens, ColourRamp::Blues, ColourRamp::Oranges,
                            ColourRamp::Purples}) {
        for (int count = 1; count <= 5; ++count) {
            const QList<QColor> colours = rampColours(ramp, count);
            ASSERT_EQ(colours.size(), count);
            // Lightness must strictly fall along the list, so the lightest colour comes first.
            for (int i = 1; i < count; ++i)
                EXPECT_GT(colours[i - 1].lightness(), colours[i].lightness()) << int(ramp) << " " << count;
        }
        // Ramps exist only for one to five classes; other counts give an empty list.
        EXPECT_TRUE(rampColours(ramp, 0).isEmpty());
        EXPECT_TRUE(rampColours(ramp, 6).isEmpty());
    }
    // Pins the darkest colour of this five-class ramp to an exact value.
    EXPECT_EQ(rampColours(ColourRamp::YellowOrangeRed, 5).last(), QColor(0xbd, 0x00, 0x26));
}

// Classes built by hand. The last class has equal bounds, so it shows a single number rather than
// a range.
TEST(Legend, RangesInTheUsersNumberFormatThenNoData)
{
    ValueClasses classes;
    classes.lower = {0, 1234.5, 5000};
    classes.upper = {1234.5, 5000, 5000};
    // The Spanish (Bolivia) locale groups thousands with '.' and separates decimals with ','. Here
    // each number gets one decimal and the no-value entry counts 12.
    const QList<LegendEntry> spanish = legendEntries(classes, ColourRamp::Greens, 1, 12, QLocale(QLocale::Spanish, QLocale::Bolivia));
    ASSERT_EQ(spanish.size(), 4);
    EXPECT_EQ(spanish[0].text, QString::fromUtf8("0,0 – 1.234,5"));
    EXPECT_EQ(spanish[1].text, QString::fromUtf8("1.234,5 – 5.000,0"));
    EXPECT_EQ(spanish[2].text, QString::fromUtf8("5.000,0"));
    EXPECT_EQ(spanish[3].text, QString::fromUtf8("Sin datos (12)"));
    EXPECT_TRUE(spanish[3].noValue);
    EXPECT_EQ(spanish[3].colour, noValueColour());
    // With three classes, the first takes the lightest colour of the three-colour ramp, so colours
    // depend on the class count.
    EXPECT_EQ(spanish[0].colour, rampColours(ColourRamp::Greens, 3).first());

    const QList<LegendEntry> english = legendEntries(classes, ColourRamp::Greens, 0, 0, QLocale(QLocale::English));
    // With no decimals, 1234.5 is shown as 1,235 under English grouping. The no-data label stays
    // in Spanish whatever the locale.
    EXPECT_EQ(english[1].text, QString::fromUtf8("1,235 – 5,000"));
    EXPECT_EQ(english.last().text, QString::fromUtf8("Sin datos (0)"));
}

} // namespace
