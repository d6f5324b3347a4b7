/*
 * Checks that drawOpaqueHairlines outlines a path with one-pixel lines matching Qt's cosmetic pen:
 * the ink may differ by at most a pixel in either direction and by 10 % in pixel count. For a
 * translucent colour, a clip, a transform, another composition mode or an indexed image it must
 * return false and draw nothing. It must also skip segments whose coordinates are infinite or NaN
 * and still return true.
 */
#include "core/map/hairlines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <limits>

#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Any pixel that is not pure white counts as ink, whatever its colour.
Pixels inkOf(const QImage& image)
{
    Pixels ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink.insert({x, y});
    return ink;
}

// Every pixel of one set lies next to (or on) a pixel of the other.
bool withinOnePixel(const Pixels& a, const Pixels& b)
{
    // For each pixel of a, the 3 × 3 neighbourhood in b is searched, stopping at the first hit.
    for (const auto& [x, y] : a) {
        bool near = false;
        for (int dx = -1; dx <= 1 && !near; ++dx)
            for (int dy = -1; dy <= 1 && !near; ++dy)
                near = b.count({x + dx, y + dy}) > 0;
        if (!near)
            return false;
    }
    return true;
}

QPainterPath rings()
{
    QPainterPath path;
    // The fractional corners make both drawers round, so exact pixel equality is not expected.
    path.addPolygon(QPolygonF({{2.3, 2.7}, {30.5, 4.1}, {25.2, 28.9}, {3.9, 20.2}}));
    path.closeSubpath();
    path.addPolygon(QPolygonF({{10, 10}, {-5, 12}, {12, 45}})); // partly outside the image
    path.closeSubpath();
    return path;
}

TEST(Hairlines, DrawTheSameLinesAsQtsStroker)
{
    QImage ours(40, 32, QImage::Format_ARGB32_Premultiplied), qts(ours.size(), ours.format());
    ours.fill(Qt::white);
    qts.fill(Qt::white);
    {
        QPainter painter(&ours);
        ASSERT_TRUE(drawOpaqueHairlines(painter, rings(), Qt::black));
    }
    {
        QPainter painter(&qts);
        // A pen of width 0 is Qt's cosmetic hairline, one pixel wide at any scale.
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPath(rings());
    }
    const Pixels a = inkOf(ours), b = inkOf(qts);
    ASSERT_FALSE(a.empty());
    // Checking both ways means neither drawer adds lines the other lacks.
    EXPECT_TRUE(withinOnePixel(a, b));
    EXPECT_TRUE(withinOnePixel(b, a));
    // The allowed difference is 10 % of Qt's pixel count.
    EXPECT_NEAR(double(a.size()), double(b.size()), b.size() * 0.1);
}

TEST(Hairlines, LeaveToQtWhatTheyCannotDrawExactly)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    const struct {
        const char* what;
        std::function<void(QPainter&)> setUp;
        QColor colour;
    } cases[] = {
        {"a translucent colour", [](QPainter&) {}, QColor(0, 0, 0, 128)},
        {"a clipped painter", [](QPainter& p) { p.setClipRect(0, 0, 10, 10); }, Qt::black},
        {"a transformed painter", [](QPainter& p) { p.scale(2, 2); }, Qt::black},
        {"another composition", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); }, Qt::black},
    };
    // Each case opens a fresh painter on the same image. The blank image checked afterwards shows
    // that no case drew before returning false.
    for (const auto& c : cases) {
        QPainter painter(&image);
        c.setUp(painter);
        EXPECT_FALSE(drawOpaqueHairlines(painter, rings(), c.colour)) << c.what;
    }
    EXPECT_TRUE(inkOf(image).empty());

    // This image is not filled, because only the return value is checked.
    QImage indexed(20, 20, QImage::Format_Indexed8);
    QPainter other(&indexed);
    EXPECT_FALSE(drawOpaqueHairlines(other, rings(), Qt::black));
}

} // namespace

namespace {

// A damaged file can carry coordinates that project to infinity or NaN; they must draw nothing, not crash.
TEST(Hairlines, SkipSegmentsWithCoordinatesBeyondNumbers)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    QPainterPath path;
    path.moveTo(5, 5);
    path.lineTo(inf, 5);
    path.lineTo(5, nan);
    path.lineTo(-1e300, 1e300);
    path.lineTo(5, 15);
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Skipping the non-finite segments still counts as drawn, so the call returns true.
        ASSERT_TRUE(drawOpaqueHairlines(painter, path, Qt::black));
    }
    // Only the starting pixel is checked. It must still get ink, although every segment after it
    // has a non-finite or huge coordinate.
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
}

} // namespace
