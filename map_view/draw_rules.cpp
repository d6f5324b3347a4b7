#include "map_view/draw_rules.h"

namespace draw_rules {

double scaleRatio(const MapRectangle& extent, const MapRectangle& fullExtent)
{
    return extent.width() / fullExtent.width();
}

bool visibleAt(const DetailLayer& layer, double scaleRatio)
{
    return scaleRatio <= layer.largestScaleRatio;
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
