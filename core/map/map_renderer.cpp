#include "core/map/map_renderer.h"

#include "core/map/draw_rules.h"

#include "core/map/shape_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Text smaller than this on screen cannot be read, so no label is drawn smaller.
constexpr double kSmallestLabelPixels = 7.0;
// Labels are measured before they are placed; this many heights beyond the window they cannot show.
constexpr double kLabelReachInHeights = 12;

// Which renderer gives a feature its symbol, and the fields it reads, found once a drawing.
struct SymbolChoice {
    const MapLayer& layer;
    const ValueMapRenderer* values = nullptr;
    int classField = -1;
    const ThematicRenderer* thematic = nullptr;
    int keyField = -1;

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

QPointF labelAnchor(const Feature& feature)
{
    const ShapeGeometry& shape = *feature.shape;
    if (shape.kind() == ShapeKind::Point && !shape.detail().vertices.empty())
        return shape.detail().vertices.front();
    const MapPoint centre = shape.bounds().center();
    return {centre.x, centre.y};
}

void drawLabels(QPainter& painter, ShapePainter& shapes, const Viewport& view, const MapLayer& layer)
{
    const LabelRenderer& renderer = *layer.labelRenderer();
    const Dataset& dataset = *layer.dataset();
    const int field = dataset.fieldIndex(renderer.field());
    if (field < 0)
        return;
    const TextSymbol& symbol = renderer.symbol(0);
    QFont font = symbol.font();
    if (symbol.height() > 0) {
        const double pixels = std::max(kSmallestLabelPixels, symbol.height() / view.unitsPerPixel());
        font.setPixelSize(static_cast<int>(std::lround(pixels)));
    }
    const QFontMetricsF metrics(font);
    const double reach = metrics.height() * kLabelReachInHeights;
    const double lift = (dataset.kind == ShapeKind::Point ? layer.symbol().size / 2.0 : 0) + metrics.descent() + 1;
    painter.setFont(font);
    painter.setPen(symbol.color());

    QSet<QString> written;
    const QSet<qsizetype>& silenced = renderer.silencedFeatures();
    for (std::size_t index = 0; index < dataset.features.size(); ++index) {
        const Feature& feature = dataset.features[index];
        const QString& text = feature.attributes[field];
        if (text.isEmpty() || feature.shape->bounds().isNull() || silenced.contains(qsizetype(index)))
            continue;
        const QPointF anchor = shapes.toPixel(labelAnchor(feature));
        if (!shapes.pixelInWindow(anchor, reach))
            continue;
        if (!renderer.allowDuplicates()) {
            if (written.contains(text))
                continue;
            written.insert(text);
        }
        painter.drawText(QPointF(anchor.x() - metrics.horizontalAdvance(text) / 2, anchor.y() - lift), text);
    }
}

// One path per symbol: a few large drawings cost far less than one per feature.
void drawPolygons(ShapePainter& shapes, const SymbolChoice& symbols, const Dataset& dataset)
{
    std::vector<std::pair<const MapSymbol*, QPainterPath>> fills;
    for (const Feature& feature : dataset.features) {
        const MapSymbol* symbol = &symbols.of(feature);
        auto fill = std::find_if(fills.begin(), fills.end(), [&](const auto& f) { return f.first == symbol; });
        if (fill == fills.end()) {
            fills.emplace_back(symbol, QPainterPath());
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
    if (!dataset)
        return;
    ShapePainter shapes(painter, view);
    const LabelRenderer* labels = layer.labelRenderer();
    const bool drawSymbols = !labels || labels->drawBackground();
    if (drawSymbols) {
        const SymbolChoice symbols(layer, *dataset);
        if (dataset->kind == ShapeKind::Polygon)
            drawPolygons(shapes, symbols, *dataset);
        else
            drawLinesAndPoints(shapes, symbols, *dataset);
    }
    if (labels)
        drawLabels(painter, shapes, view, layer);
}

} // namespace

void renderMap(QPainter& painter, const Viewport& view, const LayerCollection& layers)
{
    if (!view.isValid())
        return;
    const double ratio = draw_rules::scaleRatio(view.extent(), layers.extent());
    for (int index = layers.count() - 1; index >= 0; --index) {
        const MapLayer& layer = layers.item(index);
        if (layer.shownAt(ratio))
            drawLayer(painter, view, layer);
    }
}
