/*
 * Fits a requested map extent into a window's pixels at one scale for both axes, and maps pixels
 * back to map coordinates.
 */
#include "core/map/viewport.h"

#include <algorithm>

Viewport::Viewport(const MapRectangle& requested, const QSizeF& pixels) : extent_(requested), size_(pixels)
{
    if (requested.isNull() || pixels.width() <= 0 || pixels.height() <= 0)
        return;
    // The larger scale makes the whole request fit. For example, 1000×500 units in 100×100 pixels
    // gives 10 units per pixel, and the height grows to 1000 around the same centre.
    const double units = std::max(requested.width() / pixels.width(), requested.height() / pixels.height());
    // This test also rejects NaN, which leaves the viewport invalid.
    if (!(units > 0))
        return;
    unitsPerPixel_ = units;
    const MapPoint centre = requested.center();
    const double halfWidth = pixels.width() * units / 2;
    const double halfHeight = pixels.height() * units / 2;
    extent_ = MapRectangle(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight);
}

MapPoint Viewport::toMapPoint(const QPointF& pixel) const
{
    // An invalid viewport has no scale, so every pixel maps to the centre.
    if (!isValid())
        return extent_.center();
    return {extent_.west() + pixel.x() * unitsPerPixel_, extent_.north() - pixel.y() * unitsPerPixel_};
}
