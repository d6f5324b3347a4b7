#pragma once

#include "core/map/layer_names.h"
#include "core/map/map_geometry.h"
#include "core/map/symbols.h"

// The municipality map's scale rules (which detail layers show at which scale) and the
// selected municipality's outline.
namespace draw_rules {

struct DetailLayer {
    const char* name;
    double largestScaleRatio; // visible while the scale ratio is at most this
};

inline constexpr DetailLayer DetailLayers[] = {
    {layer_names::Roads, 0.3},
    {layer_names::MinorRivers, 0.1},
    {layer_names::Towns, 0.15},
    {layer_names::Capitals, 0.5},
};

// The extent's width over the full extent's width: 1 or more when the whole map shows.
double scaleRatio(const MapRectangle& extent, const MapRectangle& fullExtent);

// The selected municipality's outline: red, 3 pixels, not filled.
MapSymbol highlightSymbol();
// Drawn under it: a white line two pixels wider on each side, so that the red shows on red fills.
MapSymbol highlightHaloSymbol();

} // namespace draw_rules
