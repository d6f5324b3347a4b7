/*
 * Computes the scale ratio that decides which detail layers are visible, and builds the selection
 * outline together with the wider white halo drawn under it.
 */
#include "core/map/draw_rules.h"

namespace draw_rules {

double scaleRatio(const MapRectangle& extent, const MapRectangle& fullExtent)
{
    return extent.width() / fullExtent.width();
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

MapSymbol highlightHaloSymbol()
{
    MapSymbol symbol = highlightSymbol();
    // The halo starts from the outline, so only its width and outline colour differ.
    symbol.size += 4;
    symbol.outlineColor = Qt::white;
    return symbol;
}

} // namespace draw_rules
