#pragma once

#include "core/map/map_geometry.h"

#include <QRectF>
#include <QSizeF>

// The zoom and pan rules of the map's navigation pad. The track bar runs from 0, the deepest
// zoom, to 9, the whole map.
namespace navigation {

constexpr int FullExtentPosition = 9;
constexpr int DeepestPosition = 0;

// One change of the track bar makes one step of a factor 2, however far the position moved:
// towards 0 halves the extent, away from 0 doubles it, and position 9 shows the full extent.
MapRectangle extentAfterZoom(const MapRectangle& extent, const MapRectangle& fullExtent, int position, int lastPosition);

enum class PanDirection { Up, Left, Right, Down };

// Moves the extent a tenth of its width (left, right) or height (up, down); its size stays.
MapRectangle extentAfterPan(const MapRectangle& extent, PanDirection direction);
// The arrows pan only when the map is zoomed in.
bool canPan(int position);

// The wheel moves the track bar one position per turn of any size, as in every map program:
// away from the user (a positive distance) zooms in, towards the user zooms out; positions
// stay within the track bar and no distance moves nothing.
int positionAfterWheel(int position, int wheelDistance);

// The extent times factor about a point that keeps its place in the window.
MapRectangle extentZoomedAbout(const MapRectangle& extent, const MapPoint& fixed, double factor);

// The extent of a window of windowSize pixels that shows target, grown by marginFraction on each
// side, whole and centred in the window's free part (the pixels no overlay covers).
MapRectangle extentFitting(const MapRectangle& target, const QSizeF& windowSize, const QRectF& freePart,
                           double marginFraction);

// The track bar position nearest to a window's scale, each position a factor 2 from the full extent.
int positionNearest(double unitsPerPixel, double fullExtentUnitsPerPixel);

} // namespace navigation
