#pragma once

#include "map_view/layer_names.h"
#include "map_view/map_geometry.h"
#include "map_view/symbols.h"

// What each redraw decides: which detail layers show at the current scale, and how the
// selected municipality is outlined.
namespace draw_rules {

// The roads are the first detail layer drawn, so visibility is set just before them.
constexpr int RoadsLayerIndex = 3;
// The top layer is drawn last: an outline drawn after it lies above every layer.
constexpr int TopLayerIndex = 0;

struct DetailLayer {
    const char* name;
    double largestScaleRatio; // visible while the scale ratio is at most this
};

// In the order their visibility is set.
inline constexpr DetailLayer DetailLayers[] = {
    {layer_names::Roads, 0.3},
    {layer_names::MinorRivers, 0.1},
    {layer_names::Towns, 0.15},
    {layer_names::Capitals, 0.5},
};

// The extent's width over the full extent's width: 1 or more when the whole map shows.
double scaleRatio(const MapRectangle& extent, const MapRectangle& fullExtent);
bool visibleAt(const DetailLayer& layer, double scaleRatio);

// The selected municipality's outline: red, 3 pixels, not filled.
MapSymbol highlightSymbol();

} // namespace draw_rules
