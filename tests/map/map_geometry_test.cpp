/*
 * Checks the geometry types the map is built on. MapRectangle is checked for size, scaling and
 * union with the null rectangle. Viewport is checked for fitting an area to a window and
 * converting between pixels and map points. ShapeGeometry is checked for point containment across
 * parts, holes and islands, and for coarser vertex levels. The helpers build a ShapeGeometry from
 * rings given as point lists, and they compare rectangles within 1e-9.
 */
#include "ui/map_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The rectangle must also be non-null, since a null rectangle has no edges to compare.
void expectRectangle(const MapRectangle& actual, double west, double south, double east, double north)
{
    EXPECT_FALSE(actual.isNull());
    EXPECT_NEAR(actual.west(), west, 1e-9);
    EXPECT_NEAR(actual.south(), south, 1e-9);
    EXPECT_NEAR(actual.east(), east, 1e-9);
    EXPECT_NEAR(actual.north(), north, 1e-9);
}

// Rings are joined into one vertex list, and partEnds holds each ring's end index. For two
// five-point squares that is {5, 10}.
std::shared_ptr<ShapeGeometry> shape(ShapeKind kind, std::vector<std::vector<QPointF>> parts)
{
    VertexParts all;
    for (const auto& part : parts) {
        all.vertices.insert(all.vertices.end(), part.begin(), part.end());
        all.partEnds.push_back(static_cast<std::uint32_t>(all.vertices.size()));
    }
    return std::make_shared<ShapeGeometry>(kind, std::move(all));
}

// A closed ring of five points that repeats its first corner, going north, then east, then south.
std::vector<QPointF> square(double west, double south, double side)
{
    return {{west, south}, {west, south + side}, {west + side, south + side}, {west + side, south}, {west, south}};
}

// For -67..-63 by -17..-15 (4 x 2, centre (-65, -16)), factor 0.5 gives 2 x 1, that is -66..-64 by
// -16.5..-15.5. The centre stays put for every factor.
TEST(MapRectangle, MeasuresAndScalesAboutItsCentre)
{
    const struct {
        double factor;
        double west, south, east, north;
    } cases[] = {
        {0.5, -66, -16.5, -64, -15.5},
        {2.0, -69, -18, -61, -14},
        {1.0, -67, -17, -63, -15},
    };
    for (const auto& c : cases) {
        MapRectangle r(-67, -17, -63, -15);
        EXPECT_DOUBLE_EQ(r.width(), 4);
        EXPECT_DOUBLE_EQ(r.height(), 2);
        r.scale(c.factor);
        expectRectangle(r, c.west, c.south, c.east, c.north);
        EXPECT_DOUBLE_EQ(r.center().x, -65);
        EXPECT_DOUBLE_EQ(r.center().y, -16);
    }
}

// The null rectangle meets nothing, and joining it with another gives that other rectangle
// unchanged.
TEST(MapRectangle, NullStandsForNoArea)
{
    const MapRectangle none;
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(none.intersects(MapRectangle(0, 0, 1, 1)));
    expectRectangle(none.united(MapRectangle(0, 0, 1, 1)), 0, 0, 1, 1);
    expectRectangle(MapRectangle(0, 0, 1, 1).united(MapRectangle(2, -1, 3, 0.5)), 0, -1, 3, 1);
}

// The requested area grows along one axis to the window's shape about its centre. A 600 x 200
// window (3:1) makes the height of 20 need a width of 60, giving -15..45. A 300 x 400 window (3:4)
// makes the width of 30 need a height of 40, giving -10..30.
TEST(Viewport, ShowsTheWholeExtentCentredInTheWindowsShape)
{
    const struct {
        const char* name;
        MapRectangle requested;
        QSizeF window;
        double west, south, east, north;
    } cases[] = {
        {"same shape", {0, 0, 30, 20}, {300, 200}, 0, 0, 30, 20},
        {"window wider", {0, 0, 30, 20}, {600, 200}, -15, 0, 45, 20},
        {"window taller", {0, 0, 30, 20}, {300, 400}, 0, -10, 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Viewport view(c.requested, c.window);
        ASSERT_TRUE(view.isValid());
        expectRectangle(view.extent(), c.west, c.south, c.east, c.north);
        EXPECT_NEAR(view.extent().width() / view.extent().height(), c.window.width() / c.window.height(), 1e-12);
    }
}

// Pixel (0, 0) is the west-north corner, pixel y grows downward while map y grows upward, and
// toPixel undoes toMapPoint within 1e-9.
TEST(Viewport, PixelsAndMapPointsRoundTrip)
{
    const Viewport view(MapRectangle(-70, -23, -57, -9), QSizeF(1200, 900));
    const MapPoint corner = view.toMapPoint(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(corner.x, view.extent().west());
    EXPECT_DOUBLE_EQ(corner.y, view.extent().north());
    for (const QPointF pixel : {QPointF(0, 0), QPointF(600, 450), QPointF(1199.5, 3), QPointF(17, 899)}) {
        const MapPoint point = view.toMapPoint(pixel);
        const QPointF back = view.toPixel(point.x, point.y);
        EXPECT_NEAR(back.x(), pixel.x(), 1e-9);
        EXPECT_NEAR(back.y(), pixel.y(), 1e-9);
    }
    EXPECT_LT(view.toMapPoint(QPointF(0, 900)).y, view.toMapPoint(QPointF(0, 0)).y) << "map y grows upward";
}

// A null area, a window of zero size, or an area of zero width and height all give an invalid
// viewport.
TEST(Viewport, WithoutAreaOrWindowDrawsNothing)
{
    EXPECT_FALSE(Viewport(MapRectangle(), QSizeF(100, 100)).isValid());
    EXPECT_FALSE(Viewport(MapRectangle(0, 0, 1, 1), QSizeF(0, 0)).isValid());
    EXPECT_FALSE(Viewport(MapRectangle(3, 3, 3, 3), QSizeF(100, 100)).isValid());
}

// Containment counts every ring of every part. (3, 3) lies in the hole and is outside, (5, 5) lies
// on the island and is inside, and (21, 1) lies in the second part. A line geometry contains no
// point, even inside its closed ring.
TEST(ShapeGeometry, ContainsFollowsHolesIslandsAndParts)
{
    // Outer 0-10 with a hole 2-8 holding an island 4-6, plus a second part 20-22.
    const auto geometry = shape(ShapeKind::Polygon, {square(0, 0, 10), square(2, 2, 6), square(4, 4, 2), square(20, 0, 2)});
    const struct {
        MapPoint point;
        bool inside;
    } cases[] = {
        {{1, 1}, true},   {{3, 3}, false}, {{5, 5}, true}, {{21, 1}, true},
        {{15, 1}, false}, {{-1, 5}, false}, {{9.9, 9.9}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(geometry->contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    const MapPolygon polygon(geometry);
    expectRectangle(polygon.extent(), 0, 0, 22, 10);
    EXPECT_TRUE(MapPolygon().extent().isNull());
    EXPECT_FALSE(shape(ShapeKind::Line, {square(0, 0, 10)})->contains({5, 5}));
}

// One thousand and one points of a sine curve are simplified at two tolerances. Each level must
// keep both end points and have fewer than 100 vertices, and every original point must lie within
// its tolerance of the coarse polyline.
TEST(ShapeGeometry, CoarseVersionsStayWithinTheirToleranceAndKeepSmallRings)
{
    std::vector<QPointF> wave;
    for (int i = 0; i <= 1000; ++i)
        wave.emplace_back(i * 0.01, std::sin(i * 0.01));
    auto geometry = shape(ShapeKind::Line, {wave});
    geometry->buildLevels({0.01, 0.1});

    for (double tolerance : {0.1, 0.01}) {
        const VertexParts& coarse = geometry->partsFor(tolerance);
        ASSERT_NE(&coarse, &geometry->detail()) << tolerance;
        EXPECT_LT(coarse.vertices.size(), wave.size() / 10);
        EXPECT_EQ(coarse.vertices.front(), wave.front());
        EXPECT_EQ(coarse.vertices.back(), wave.back());
        for (const QPointF& original : wave) {
            double nearest = 1e9;
            for (std::size_t i = 1; i < coarse.vertices.size(); ++i) {
                const QPointF a = coarse.vertices[i - 1], b = coarse.vertices[i];
                // The projection of the point onto segment a-b is clamped to the segment's ends,
                // so t stays in 0..1. The distance is then measured to that nearest point.
                const double t = std::clamp(QPointF::dotProduct(original - a, b - a) / QPointF::dotProduct(b - a, b - a), 0.0, 1.0);
                const QPointF d = original - (a + (b - a) * t);
                nearest = std::min(nearest, std::hypot(d.x(), d.y()));
            }
            EXPECT_LE(nearest, tolerance + 1e-12) << "at x = " << original.x();
        }
    }
    // A tolerance between the two built levels gets more vertices than 0.1 does. A tolerance finer
    // than every level returns the full detail itself.
    EXPECT_LT(geometry->partsFor(0.1).vertices.size(), geometry->partsFor(0.05).vertices.size());
    EXPECT_EQ(&geometry->partsFor(0.005), &geometry->detail()) << "finer than every version: full detail";

    // A circle of radius 0.01 around (3, 3), much smaller than the tolerance of 1.0.
    std::vector<QPointF> islet;
    for (int i = 0; i <= 100; ++i)
        islet.emplace_back(3 + 0.01 * std::cos(i * M_PI / 50), 3 + 0.01 * std::sin(i * M_PI / 50));
    auto tiny = shape(ShapeKind::Polygon, {square(0, 0, 10), islet});
    tiny->buildLevels({1.0});
    const VertexParts& kept = tiny->partsFor(1.0);
    ASSERT_NE(&kept, &tiny->detail());
    ASSERT_EQ(kept.partEnds.size(), 2u) << "a ring smaller than the tolerance is not dropped";
    // The small ring survives as a closed five-point ring, its bounding box, so the polygon keeps
    // both parts.
    EXPECT_EQ(kept.partEnds[1] - kept.partEnds[0], 5u) << "it becomes its bounding box";
}

} // namespace
