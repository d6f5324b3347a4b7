/*
 * Gathers label candidates from the layers shown at the view's scale and hands them to placeLabels
 * with the window rectangle and the areas kept clear. Point labels come from a layer's label
 * renderer, with a priority chosen by the layer's name. Area labels come from a polygon layer's
 * area-label renderer and are ranked by their size on screen. Layers are walked from the highest
 * index down to 0, the order renderMap draws them in.
 */
#include "core/map/map_labels.h"

#include "core/map/draw_rules.h"

#include <QFontMetricsF>
#include <QSet>

#include <algorithm>

namespace {

// Passed as the candidate's priority; the enumerator's position is its value, so Capital is 0.
enum Priority { Capital, Selected, Town, Area };

// Point labels of a layer; the layer with the larger markers is the capitals'.
void addPointLabels(std::vector<LabelCandidate>& out, const Viewport& view, const MapLayer& layer, int priority)
{
    const LabelRenderer& renderer = *layer.labelRenderer();
    const Dataset& dataset = *layer.dataset();
    const int field = dataset.fieldIndex(renderer.field());
    if (field < 0)
        return;
    // An empty or absent rank field leaves every rank at 0.
    const int rankField = renderer.rankField().isEmpty() ? -1 : dataset.fieldIndex(renderer.rankField());
    const TextSymbol& symbol = renderer.symbol(0);
    // A marker size of 6 gives a radius of 3, and a size of 0 gives 0.5; non-point layers get 0.
    const double radius = dataset.kind == ShapeKind::Point ? std::max(1, layer.symbol().size) / 2.0 : 0;
    const QRectF window(QPointF(), view.size());
    QSet<QString> written;
    const QSet<qsizetype>& silenced = renderer.silencedFeatures();
    for (std::size_t index = 0; index < dataset.features.size(); ++index) {
        const Feature& feature = dataset.features[index];
        const QString& text = feature.attributes[field];
        // Silenced holds dataset indices, which is why the loop runs by index.
        if (text.isEmpty() || feature.shape->bounds().isNull() || silenced.contains(qsizetype(index)))
            continue;
        const QPointF anchor = view.toPixel(feature.labelPoint);
        if (!window.contains(anchor))
            continue;
        // Without duplicates, the first on-screen feature in dataset order keeps a given text, and
        // later ones with the same text are skipped.
        if (!renderer.allowDuplicates()) {
            if (written.contains(text))
                continue;
            written.insert(text);
        }
        const double rank = rankField >= 0 ? feature.attributes[rankField].toDouble() : 0;
        out.push_back({text, symbol.font(), symbol.color(), anchor, radius, dataset.kind != ShapeKind::Point, priority, rank});
    }
}

// A municipality is named once its bounds on screen are wider than its name with room on both
// sides, and those sides fall inside it.
void addAreaLabels(std::vector<LabelCandidate>& out, const Viewport& view, const MapLayer& layer,
                   const ShapeGeometry* selected)
{
    const LabelRenderer& renderer = *layer.areaLabels();
    const Dataset& dataset = *layer.dataset();
    const int field = dataset.fieldIndex(renderer.field());
    if (field < 0)
        return;
    const TextSymbol& symbol = renderer.symbol(0);
    const QFontMetricsF metrics(symbol.font());
    const double units = view.unitsPerPixel();
    const QRectF window(QPointF(), view.size());
    for (const Feature& feature : dataset.features) {
        const QString& text = feature.attributes[field];
        const MapRectangle& bounds = feature.shape->bounds();
        if (text.isEmpty() || bounds.isNull())
            continue;
        const double width = bounds.width() / units, height = bounds.height() / units;
        // Example: with a 12-pixel line height, a feature under 24 pixels wide or under 12 high is
        // skipped here.
        if (width < 2 * metrics.height() || height < metrics.height()) // too small for any name: spares measuring
            continue;
        const QPointF anchor = view.toPixel(feature.labelPoint);
        if (!window.contains(anchor))
            continue;
        // Room for the name and a line's height on each side, so that it does not touch the border.
        const double reach = metrics.horizontalAdvance(text) / 2 + metrics.height();
        // With a name 60 pixels wide and a 12-pixel line, reach is 42, so the bounds must be more
        // than 84 pixels wide.
        if (width <= 2 * reach)
            continue;
        const MapPoint left = view.toMapPoint(anchor - QPointF(reach, 0));
        const MapPoint right = view.toMapPoint(anchor + QPointF(reach, 0));
        // Bounds alone pass concave or hollow shapes; testing both ends against the true shape
        // keeps the name inside it.
        if (!feature.shape->contains(left) || !feature.shape->contains(right))
            continue;
        const bool isSelected = feature.shape.get() == selected;
        // The rank is the bounds' area in pixels.
        out.push_back({text, symbol.font(), symbol.color(), anchor, 0, true, isSelected ? Selected : Area,
                       width * height});
    }
}

} // namespace

std::vector<PlacedLabel> mapLabels(const Viewport& view, const LayerCollection& layers, const LabelContext& context)
{
    std::vector<LabelCandidate> candidates;
    if (!view.isValid())
        return {};
    // This is the ratio renderMap uses, so a layer's labels follow the same scale range as its
    // drawing.
    const double ratio = draw_rules::scaleRatio(view.extent(), layers.extent());
    for (int index = layers.count() - 1; index >= 0; --index) {
        const MapLayer& layer = layers.item(index);
        if (!layer.dataset() || !layer.shownAt(ratio))
            continue;
        if (layer.labelRenderer()) {
            const bool capitals = layer.name() == QLatin1String(layer_names::Capitals);
            addPointLabels(candidates, view, layer, capitals ? Capital : Town);
        }
        if (layer.areaLabels() && layer.dataset()->kind == ShapeKind::Polygon)
            addAreaLabels(candidates, view, layer, context.selected);
    }
    return placeLabels(std::move(candidates), QRectF(QPointF(), view.size()), context.keptClear);
}
