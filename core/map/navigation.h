#pragma once

#include "core/map/map_geometry.h"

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

// The wheel moves the track bar one position per turn of any size: away from the user
// (a positive distance) zooms out, towards the user or nothing zooms in.
int positionAfterWheel(int position, int wheelDistance);

} // namespace navigation
