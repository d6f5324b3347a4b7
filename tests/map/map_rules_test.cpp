/*
 * Tests the pure rules behind map navigation and drawing. navigation turns track-bar positions,
 * pan steps, wheel turns and fitting requests into extents. draw_rules decides at which scale
 * ratio each detail layer shows and gives the highlight's symbols. pointerReadout formats the
 * pointer's coordinates for a locale, and windowsColor reads colour values. The checks use a 40 x
 * 20 full extent and compare rectangles within 1e-9.
 */
#include "core/map/draw_rules.h"
#include "core/map/map_layer.h"
#include "core/map/navigation.h"
#include "core/map/pointer_readout.h"
#include "core/map/viewport.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

using navigation::PanDirection;

const MapRectangle kFull(0, 0, 40, 20);

void expectRectangle(const MapRectangle& actual, const MapRectangle& expected)
{
    EXPECT_NEAR(actual.west(), expected.west(), 1e-9);
    EXPECT_NEAR(actual.south(), expected.south(), 1e-9);
    EXPECT_NEAR(actual.east(), expected.east(), 1e-9);
    EXPECT_NEAR(actual.north(), expected.north(), 1e-9);
}

// From 10..30 by 5..15 (20 x 10), moving down one or several positions halves the size about the
// centre (20, 10) to 15..25 by 7.5..12.5. Moving up, or staying on the same position, doubles it
// to 0..40 by 0..20. Position 9 always gives the full extent, even after a pan.
TEST(Navigation, EachTrackBarChangeIsOneStepOfTwoOrTheFullExtent)
{
    const MapRectangle current(10, 5, 30, 15); // a quarter of the full width, centred at (20, 10)
    const struct {
        const char* name;
        int position, last;
        MapRectangle expected;
    } cases[] = {
        {"one towards +", 7, 8, {15, 7.5, 25, 12.5}},
        {"several towards + at once", 2, 8, {15, 7.5, 25, 12.5}},
        {"one towards -", 6, 5, {0, 0, 40, 20}},
        {"several towards - at once", 8, 3, {0, 0, 40, 20}},
        {"back to 9", 9, 8, kFull},
        {"to 9 from deep", 9, 0, kFull},
        {"same position zooms out", 4, 4, {0, 0, 40, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRectangle(navigation::extentAfterZoom(current, kFull, c.position, c.last), c.expected);
    }
    // After a pan the return to 9 is still absolute.
    const MapRectangle panned = navigation::extentAfterPan(current, PanDirection::Left);
    expectRectangle(navigation::extentAfterZoom(panned, kFull, 9, 8), kFull);
}

// A pan step is a tenth of the extent's size: 2 across the 20-wide extent, 1 up or down the
// 10-high one. The size never changes, so four steps left and four right return exactly to the
// start.
TEST(Navigation, PanStepsMoveATenthAndKeepTheSize)
{
    const MapRectangle start(10, 5, 30, 15);
    const struct {
        PanDirection direction;
        MapRectangle expected;
    } cases[] = {
        {PanDirection::Left, {8, 5, 28, 15}},
        {PanDirection::Right, {12, 5, 32, 15}},
        {PanDirection::Up, {10, 6, 30, 16}},
        {PanDirection::Down, {10, 4, 30, 14}},
    };
    for (const auto& c : cases)
        expectRectangle(navigation::extentAfterPan(start, c.direction), c.expected);

    MapRectangle there = start;
    for (int i = 0; i < 4; ++i)
        there = navigation::extentAfterPan(there, PanDirection::Left);
    for (int i = 0; i < 4; ++i)
        there = navigation::extentAfterPan(there, PanDirection::Right);
    expectRectangle(there, start);

    // Only position 9, the full extent, refuses panning.
    EXPECT_FALSE(navigation::canPan(9));
    for (int position = 0; position < 9; ++position)
        EXPECT_TRUE(navigation::canPan(position));
}

// Any positive wheel distance moves one position down (zoom in) and any negative one moves one up,
// whatever its size. Zero keeps the position, and the result stays within 0..9.
TEST(Navigation, WheelAwayZoomsInTowardsZoomsOutWithinTheTrackBar)
{
    const struct {
        int position;
        int distance;
        int expected;
    } cases[] = {{5, 120, 4}, {5, 1, 4}, {5, 960, 4}, {5, -120, 6}, {5, -1, 6}, {5, 0, 5},
                 {0, 120, 0}, {9, -120, 9}, {9, 120, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(navigation::positionAfterWheel(c.position, c.distance), c.expected)
            << c.position << " " << c.distance;
}

// The pointer keeps its share of the way across and up. For x that is 3.5 / 13 of the width before
// and after, for both halving and doubling.
TEST(Navigation, ZoomAboutAPointKeepsItInPlace)
{
    const MapRectangle extent(-70, -23, -57, -9);
    const MapPoint pointer{-66.5, -19.25};
    for (double factor : {0.5, 2.0}) {
        const MapRectangle zoomed = navigation::extentZoomedAbout(extent, pointer, factor);
        EXPECT_NEAR(zoomed.width(), extent.width() * factor, 1e-9);
        EXPECT_NEAR(zoomed.height(), extent.height() * factor, 1e-9);
        // The pointer's share of the way across and up is the same before and after.
        EXPECT_NEAR((pointer.x - zoomed.west()) / zoomed.width(), (pointer.x - extent.west()) / extent.width(), 1e-12);
        EXPECT_NEAR((pointer.y - zoomed.south()) / zoomed.height(), (pointer.y - extent.south()) / extent.height(), 1e-12);
    }
}

// The target is fitted into the free part of the window: centred there, with its larger share of
// the free part equal to 1 / (1 + 2 * 0.05), about 0.909. A target with no width still gives a
// valid viewport.
TEST(Navigation, FittingShowsTheWholeTargetWithItsMarginInTheFreePart)
{
    const struct {
        MapRectangle target;
        QSizeF window;
        QRectF free;
    } cases[] = {
        {MapRectangle(-65.4, -19.2, -65.1, -18.9), {600, 500}, {0, 40, 560, 460}},   // square, bars on top and right
        {MapRectangle(-68.3, -16.6, -68.0, -16.5), {600, 500}, {0, 40, 560, 460}},   // wide
        {MapRectangle(-67.0, -21.5, -66.9, -19.5), {1400, 300}, {200, 0, 1100, 300}}, // tall in a wide window
        {MapRectangle(-63.0, -18.0, -63.0, -17.0), {500, 500}, {0, 0, 500, 500}},    // no width at all
    };
    const double margin = 0.05;
    for (const auto& c : cases) {
        const MapRectangle fitted = navigation::extentFitting(c.target, c.window, c.free, margin);
        const Viewport view(fitted, c.window);
        ASSERT_TRUE(view.isValid());
        // The window's own shape: the viewport shows exactly the fitted extent.
        EXPECT_NEAR(view.extent().width(), fitted.width(), 1e-9);
        EXPECT_NEAR(view.extent().height(), fitted.height(), 1e-9);
        const QPointF northWest = view.toPixel(c.target.west(), c.target.north());
        const QPointF southEast = view.toPixel(c.target.east(), c.target.south());
        EXPECT_TRUE(c.free.contains(northWest) && c.free.contains(southEast)) << northWest.x() << "," << northWest.y();
        // Centred in the free part, and tight on one side: no more zoomed out than the margin asks.
        EXPECT_NEAR((northWest.x() + southEast.x()) / 2, c.free.center().x(), 1e-6);
        EXPECT_NEAR((northWest.y() + southEast.y()) / 2, c.free.center().y(), 1e-6);
        const double used = std::max((southEast.x() - northWest.x()) / c.free.width(),
                                     (southEast.y() - northWest.y()) / c.free.height());
        // The tolerance of 1e-3 allows for pixel-scale rounding in the fitting.
        EXPECT_NEAR(used, 1 / (1 + 2 * margin), 1e-3);
    }
}

TEST(Navigation, TheNearestTrackBarPositionCountsStepsOfTwo)
{
    const struct {
        double unitsPerPixel;
        int position;
    } cases[] = {{1.0, 9}, {2.0, 9}, {0.5, 8}, {0.26, 7}, {1.0 / 512, 0}, {1e-9, 0}, {0.0, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(navigation::positionNearest(c.unitsPerPixel, 1.0), c.position) << c.unitsPerPixel;
}

// Each detail layer shows at ratios up to and including its own largest scale ratio. The capitals
// show at exactly 0.5 and at 0.5 plus 5e-13, but not at 0.5000001. The layers must come in the
// order roads, small rivers, towns, capitals. A layer without a limit shows at any ratio unless it
// is made invisible.
TEST(DrawRules, DetailLayersShowFromTheirOwnScaleEqualityIncluded)
{
    const struct {
        double ratio;
        bool roads, rivers, towns, capitals;
    } cases[] = {
        {1.5, false, false, false, false}, {1.0, false, false, false, false}, {0.5, false, false, false, true},
        {0.3, true, false, false, true},   {0.25, true, false, false, true},  {0.15, true, false, true, true},
        {0.1, true, true, true, true},     {0.05, true, true, true, true},    {0.5000001, false, false, false, false},
        {0.5000000000005, false, false, false, true}, // rounding of an exact half still shows the capitals
    };
    for (const auto& c : cases) {
        const bool expected[] = {c.roads, c.rivers, c.towns, c.capitals};
        for (std::size_t i = 0; i < std::size(draw_rules::DetailLayers); ++i) {
            MapLayer layer;
            layer.setLargestScaleRatio(draw_rules::DetailLayers[i].largestScaleRatio);
            EXPECT_EQ(layer.shownAt(c.ratio), expected[i]) << draw_rules::DetailLayers[i].name << " at " << c.ratio;
        }
    }
    const char* names[] = {"caminos", "rios_menores", "poblaciones", "capitalesdep"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_STREQ(draw_rules::DetailLayers[i].name, names[i]);
    MapLayer everyScale;
    EXPECT_TRUE(everyScale.shownAt(100));
    everyScale.setVisible(false);
    EXPECT_FALSE(everyScale.shownAt(0.01));
    // scaleRatio compares the extent with the full extent: a width of 10 against 40 gives 0.25.
    EXPECT_DOUBLE_EQ(draw_rules::scaleRatio(MapRectangle(0, 0, 10, 5), kFull), 0.25);
}

TEST(DrawRules, HighlightIsARedThreePixelOutline)
{
    const MapSymbol symbol = draw_rules::highlightSymbol();
    EXPECT_EQ(symbol.style, MapSymbol::TransparentFill);
    EXPECT_EQ(symbol.size, 3);
    EXPECT_EQ(symbol.outlineColor, QColor(255, 0, 0));
    EXPECT_EQ(symbol.color, QColor(0, 255, 255));

    const MapSymbol halo = draw_rules::highlightHaloSymbol();
    EXPECT_EQ(halo.style, MapSymbol::TransparentFill);
    EXPECT_EQ(halo.outlineColor, QColor(Qt::white));
    // The halo is 4 pixels wider than the red outline, so 2 white pixels show on each side.
    EXPECT_EQ(halo.size, symbol.size + 4) << "two white pixels on each side of the red";
}

// Latitude is the point's y and longitude its x. Each is rounded to four decimals and written with
// the locale's decimal separator, so 1234.56789 becomes 1234.5679 and 0.00004 becomes 0.0000.
TEST(PointerReadout, FourDecimalsWithTheUsersSeparator)
{
    const struct {
        const char* locale;
        MapPoint point;
        const char* expected;
    } cases[] = {
        {"es_BO", {-68.15, -16.5}, "Latitud: -16,5000°       Longitud: -68,1500°"},
        {"en_US", {-68.15, -16.5}, "Latitud: -16.5000°       Longitud: -68.1500°"},
        {"es_BO", {0, 0}, "Latitud: 0,0000°       Longitud: 0,0000°"},
        {"en_US", {1234.56789, 0.00004}, "Latitud: 0.0000°       Longitud: 1234.5679°"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointerReadout(c.point, QLocale(QString::fromLatin1(c.locale))), QString::fromUtf8(c.expected));
}

// The lowest byte is red, then green, then blue. 0x7CD00C gives red 0x0C = 12, green 0xD0 = 208
// and blue 0x7C = 124.
TEST(Symbols, WindowsColourValuesAreBlueGreenRed)
{
    EXPECT_EQ(windowsColor(0x7CD00C), QColor(12, 208, 124));
    EXPECT_EQ(windowsColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(windowsColor(0x122E15), QColor(21, 46, 18));
}

} // namespace
