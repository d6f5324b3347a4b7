/*
 * Checks that chooseLegendPlace picks the corner for a legend box that covers the least drawn map.
 * Each case paints a "country" on a blank map, and the expected corner must also keep off two
 * fixed overlays and the selection. A second test paints at device pixel ratio 2 and expects the
 * same corner as a drawing at logical size.
 */
#include "core/indicators/legend_place.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// A 400 x 300 map on white with the "country" drawn in the given rectangles.
QImage drawing(const QList<QRect>& country)
{
    // A new QImage holds undefined pixels, so it is filled white first; any pixel that is not
    // white then counts as map.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const QRect& part : country)
        painter.fillRect(part, QColor(250, 200, 120));
    return image;
}

TEST(LegendPlace, TheCornerThatHidesLeastAndNeverTheSelectionWhileAnotherIsFree)
{
    const QSizeF size(100, 80);
    const QRectF area(0, 0, 400, 300);
    const QList<QRectF> overlays = {QRectF(0, 0, 150, 30), QRectF(360, 0, 40, 140)}; // "Colorear por:", the pad
    const struct {
        const char* what;
        QList<QRect> country;
        QRectF selection;
        Qt::Corner expected;
    } cases[] = {
        {"an empty map keeps the preferred corner", {}, {}, Qt::BottomLeftCorner},
        {"the country on the left", {QRect(0, 0, 220, 300)}, {}, Qt::BottomRightCorner},
        {"the country at the bottom", {QRect(0, 150, 400, 150)}, {}, Qt::TopLeftCorner},
        {"only the top right is bare", {QRect(0, 0, 250, 300), QRect(0, 240, 400, 60)}, {}, Qt::TopRightCorner},
        {"the bare corner holds the selection", {QRect(0, 0, 220, 300)}, QRectF(330, 240, 40, 40), Qt::TopRightCorner},
        {"everything drawn: the selection decides", {QRect(0, 0, 400, 300)}, QRectF(20, 200, 60, 60), Qt::BottomRightCorner},
    };
    // Whatever corner wins, the box must keep the requested size, stay inside the area and touch
    // neither an overlay nor the selection.
    for (const auto& c : cases) {
        const LegendPlace place = chooseLegendPlace(size, area, overlays, drawing(c.country), c.selection, 10);
        EXPECT_EQ(place.corner, c.expected) << c.what;
        EXPECT_EQ(place.box.size(), size) << c.what;
        EXPECT_TRUE(area.contains(place.box)) << c.what;
        for (const QRectF& overlay : overlays)
            EXPECT_FALSE(place.box.intersects(overlay)) << c.what << ": under an overlay";
        EXPECT_FALSE(place.box.intersects(c.selection)) << c.what << ": over the selection";
    }
}

TEST(LegendPlace, AHiDpiDrawingCountsTheSamePixels)
{
    QImage sharp = drawing({}).scaled(800, 600);
    // 440 physical pixels at ratio 2 are 220 logical, the same width as "the country on the left",
    // so the same bottom right corner is expected.
    QPainter(&sharp).fillRect(QRect(0, 0, 440, 600), QColor(250, 200, 120));
    sharp.setDevicePixelRatio(2);
    const LegendPlace place = chooseLegendPlace({100, 80}, {0, 0, 400, 300}, {}, sharp, {}, 10);
    EXPECT_EQ(place.corner, Qt::BottomRightCorner);
}

} // namespace
