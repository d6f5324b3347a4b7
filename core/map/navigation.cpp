#include "core/map/navigation.h"

namespace navigation {

MapRectangle extentAfterZoom(const MapRectangle& extent, const MapRectangle& fullExtent, int position, int lastPosition)
{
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
    return wheelDistance > 0 ? position + 1 : position - 1;
}

} // namespace navigation
