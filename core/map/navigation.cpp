/*
 * Free functions that turn track bar positions, wheel turns, arrow presses and target rectangles
 * into map extents, and a scale back into a position. None of them keeps state, so the caller
 * holds the extent and the position between calls.
 */
#include "core/map/navigation.h"

#include <algorithm>
#include <cmath>

namespace navigation {

MapRectangle extentAfterZoom(const MapRectangle& extent, const MapRectangle& fullExtent, int position, int lastPosition)
{
    // Reaching position 9 while moving away from 0 gives the full extent exactly, rather than the
    // current extent doubled.
    if (position >= lastPosition && position == FullExtentPosition)
        return fullExtent;
    MapRectangle zoomed = extent;
    zoomed.scale(position < lastPosition ? 0.5 : 2.0);
    return zoomed;
}

MapRectangle extentAfterPan(const MapRectangle& extent, PanDirection direction)
{
    MapRectangle moved = extent;
    const double across = extent.width() / 10;
    const double along = extent.height() / 10;
    switch (direction) {
    case PanDirection::Left:
        moved.setWest(extent.west() - across);
        moved.setEast(extent.east() - across);
        break;
    case PanDirection::Right:
        moved.setWest(extent.west() + across);
        moved.setEast(extent.east() + across);
        break;
    case PanDirection::Up:
        moved.setNorth(extent.north() + along);
        moved.setSouth(extent.south() + along);
        break;
    case PanDirection::Down:
        moved.setNorth(extent.north() - along);
        moved.setSouth(extent.south() - along);
        break;
    }
    return moved;
}

bool canPan(int position)
{
    return position != FullExtentPosition;
}

int positionAfterWheel(int position, int wheelDistance)
{
    const int moved = wheelDistance > 0 ? position - 1 : wheelDistance < 0 ? position + 1 : position;
    // At either end the position is held: a wheel turn away at position 0 gives -1, which is
    // clamped back to 0.
    return std::clamp(moved, DeepestPosition, FullExtentPosition);
}

MapRectangle extentZoomedAbout(const MapRectangle& extent, const MapPoint& fixed, double factor)
{
    // Each edge keeps its distance from the fixed point times factor: west 0, east 10, x 4 and
    // factor 0.5 give west 2 and east 7, with x still 40% across.
    return MapRectangle(fixed.x - (fixed.x - extent.west()) * factor, fixed.y - (fixed.y - extent.south()) * factor,
                        fixed.x + (extent.east() - fixed.x) * factor, fixed.y + (extent.north() - fixed.y) * factor);
}

MapRectangle extentFitting(const MapRectangle& target, const QSizeF& windowSize, const QRectF& freePart,
                           double marginFraction)
{
    const QRectF free = freePart.intersected(QRectF(QPointF(0, 0), windowSize));
    if (target.isNull() || free.width() < 1 || free.height() < 1)
        return target;
    // A flat target, such as a horizontal line of height 0, gets a thousandth of its width as its
    // height, so the scale stays finite. The margin is added on both sides.
    const double width = std::max(target.width(), target.height() * 1e-3) * (1 + 2 * marginFraction);
    const double height = std::max(target.height(), target.width() * 1e-3) * (1 + 2 * marginFraction);
    // The larger ratio makes both sides fit: 120 by 60 units in a 600 by 300 free part gives 0.2
    // units per pixel.
    const double unitsPerPixel = std::max(width / free.width(), height / free.height());
    if (!(unitsPerPixel > 0) || !std::isfinite(unitsPerPixel))
        return target;
    const MapPoint centre = target.center();
    // The target's centre falls on the free part's centre pixel. Pixel rows count downward, so
    // north lies that many rows' worth of units above the centre.
    const double west = centre.x - free.center().x() * unitsPerPixel;
    const double north = centre.y + free.center().y() * unitsPerPixel;
    return MapRectangle(west, north - windowSize.height() * unitsPerPixel, west + windowSize.width() * unitsPerPixel,
                        north);
}

int positionNearest(double unitsPerPixel, double fullExtentUnitsPerPixel)
{
    if (!(unitsPerPixel > 0) || !(fullExtentUnitsPerPixel > 0))
        return FullExtentPosition;
    // Each position is a factor 2: a full extent at 1000 units per pixel and a window at 125 give
    // log2 8 = 3 steps, so position 6.
    const double steps = std::log2(fullExtentUnitsPerPixel / unitsPerPixel);
    return std::clamp(FullExtentPosition - int(std::lround(steps)), DeepestPosition, FullExtentPosition);
}

} // namespace navigation
