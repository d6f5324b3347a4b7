/*
 * Draws each shown layer's features with the symbol its renderer picks, bottom layer first, then
 * asks mapLabels for the labels and draws them above everything. Symbol choice is settled once per
 * layer in SymbolChoice and then asked per feature. Polygon layers are batched into one path per
 * symbol; other layers are drawn feature by feature.
 */
#include "core/map/map_renderer.h"

#include "core/map/draw_rules.h"
#include "core/map/shape_painter.h"

#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Which renderer gives a feature its symbol, and the fields it reads, found once a drawing.
struct SymbolChoice {
    const MapLayer& layer;
    const ValueMapRenderer* values = nullptr;
    int classField = -1;
    const ThematicRenderer* thematic = nullptr;
    int keyField = -1;

    // With a thematic renderer the value classes come from its base, otherwise from the layer's
    // value renderer if there is one. A field the dataset lacks gives -1.
    SymbolChoice(const MapLayer& layer, const Dataset& dataset) : layer(layer)
    {
        thematic = layer.thematicRenderer();
        values = thematic ? thematic->base() : layer.valueRenderer();
        if (values)
            classField = dataset.fieldIndex(values->field());
        if (thematic)
            keyField = dataset.fieldIndex(thematic->keyField());
    }

    const MapSymbol& of(const Feature& feature) const
    {
        // A thematic symbol for the key's value comes first. Without a value renderer the layer
        // symbol follows. Otherwise the class symbol is used, and the unclassified symbol covers a
        // missing field or an unmatched value.
        if (thematic && keyField >= 0)
            if (const MapSymbol* symbol = thematic->symbolOf(feature.attributes[keyField]))
                return *symbol;
        if (!values)
            return layer.symbol();
        if (classField < 0)
            return values->unclassifiedSymbol();
        const int valueClass = values->classOf(feature.attributes[classField]);
        return valueClass < 0 ? values->unclassifiedSymbol() : values->symbol(valueClass);
    }
};

// One path per symbol: a few large drawings cost far less than one per feature.
void drawPolygons(ShapePainter& shapes, const SymbolChoice& symbols, const Dataset& dataset)
{
    std::vector<std::pair<const MapSymbol*, QPainterPath>> fills;
    for (const Feature& feature : dataset.features) {
        const MapSymbol* symbol = &symbols.of(feature);
        // Symbols are matched by address, so a linear search over the few distinct symbols
        // suffices.
        auto fill = std::find_if(fills.begin(), fills.end(), [&](const auto& f) { return f.first == symbol; });
        if (fill == fills.end()) {
            fills.emplace_back(symbol, QPainterPath());
            // Odd-even filling keeps ring holes open when the rings of many features share one
            // path.
            fills.back().second.setFillRule(Qt::OddEvenFill);
            fill = fills.end() - 1;
        }
        shapes.addPolygon(*feature.shape, fill->second);
    }
    shapes.fillsThenOutlines(fills);
}

void drawLinesAndPoints(ShapePainter& shapes, const SymbolChoice& symbols, const Dataset& dataset)
{
    for (const Feature& feature : dataset.features) {
        const MapSymbol& symbol = symbols.of(feature);
        switch (feature.shape->kind()) {
        case ShapeKind::Polygon:
            shapes.drawPolygon(*feature.shape, symbol);
            break;
        case ShapeKind::Line:
            shapes.drawLine(*feature.shape, symbol);
            break;
        case ShapeKind::Point:
            shapes.drawMarkers(*feature.shape, symbol);
            break;
        }
    }
}

void drawLayer(QPainter& painter, const Viewport& view, const MapLayer& layer)
{
    const Dataset* dataset = layer.dataset();
    const LabelRenderer* labels = layer.labelRenderer();
    // A label renderer without a background draws nothing here; its labels still come from
    // mapLabels.
    if (!dataset || (labels && !labels->drawBackground()))
        return;
    ShapePainter shapes(painter, view);
    const SymbolChoice symbols(layer, *dataset);
    if (dataset->kind == ShapeKind::Polygon)
        drawPolygons(shapes, symbols, *dataset);
    else
        drawLinesAndPoints(shapes, symbols, *dataset);
}

} // namespace

void renderMap(QPainter& painter, const Viewport& view, const LayerCollection& layers, const LabelContext& labels)
{
    if (!view.isValid())
        return;
    const double ratio = draw_rules::scaleRatio(view.extent(), layers.extent());
    // Index 0 is painted last, so it lies on top.
    for (int index = layers.count() - 1; index >= 0; --index) {
        const MapLayer& layer = layers.item(index);
        if (layer.shownAt(ratio))
            drawLayer(painter, view, layer);
    }
    drawLabels(painter, mapLabels(view, layers, labels));
}
