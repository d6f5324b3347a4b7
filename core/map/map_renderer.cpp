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

const MapSymbol& symbolFor(const MapLayer& layer, const Feature& feature, int classField)
{
    const ValueMapRenderer* renderer = layer.valueRenderer();
    if (!renderer)
        return layer.symbol();
    if (classField < 0)
        return renderer->unclassifiedSymbol();
    const int valueClass = renderer->classOf(feature.attributes[classField]);
    return valueClass < 0 ? renderer->unclassifiedSymbol() : renderer->symbol(valueClass);
}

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
void drawPolygons(ShapePainter& shapes, const MapLayer& layer, const Dataset& dataset, int classField)
{
    std::vector<std::pair<const MapSymbol*, QPainterPath>> fills;
    for (const Feature& feature : dataset.features) {
        const MapSymbol* symbol = &symbolFor(layer, feature, classField);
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

void drawLinesAndPoints(ShapePainter& shapes, const MapLayer& layer, const Dataset& dataset, int classField)
{
    for (const Feature& feature : dataset.features) {
        const MapSymbol& symbol = symbolFor(layer, feature, classField);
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
        const int classField = layer.valueRenderer() ? dataset->fieldIndex(layer.valueRenderer()->field()) : -1;
        if (dataset->kind == ShapeKind::Polygon)
            drawPolygons(shapes, layer, *dataset, classField);
        else
            drawLinesAndPoints(shapes, layer, *dataset, classField);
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
