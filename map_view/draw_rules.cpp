#include "map_view/draw_rules.h"

namespace draw_rules {

double scaleRatio(const MapRectangle& extent, const MapRectangle& fullExtent)
{
    return extent.width() / fullExtent.width();
}

// Zoom steps halve the extent and the window fit rescales it, so a ratio meant to equal a
// threshold can come out a few units in the last place above it; equality must still show the layer.
constexpr double kRelativeTolerance = 1e-9;

bool visibleAt(const DetailLayer& layer, double scaleRatio)
{
    return scaleRatio <= layer.largestScaleRatio * (1 + kRelativeTolerance);
}

MapSymbol highlightSymbol()
{
    MapSymbol symbol;
    symbol.color = windowsColor(0xFFFF00);
    symbol.style = MapSymbol::TransparentFill;
    symbol.size = 3;
    symbol.outlineColor = windowsColor(0x0000FF);
    return symbol;
}

} // namespace draw_rules
