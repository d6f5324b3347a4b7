/*
 * Holds a dataset with its symbol and at most one renderer, and answers lookups over the dataset's
 * features. Lookups return MapFeature handles that copy the layer's dataset pointer, so they stay
 * usable if the layer later takes another dataset.
 */
#include "core/map/map_layer.h"

#include "core/map/map_error.h"

namespace {

constexpr int kDefaultPointSize = 5;

} // namespace

void MapLayer::setDataset(std::shared_ptr<const Dataset> dataset)
{
    dataset_ = std::move(dataset);
    // A new dataset discards earlier symbol settings, so callers set colour and size after this
    // call.
    symbol_ = MapSymbol();
    if (dataset_ && dataset_->kind == ShapeKind::Point)
        symbol_.size = kDefaultPointSize;
}

QString MapLayer::name() const
{
    return dataset_ ? dataset_->name : QString();
}

MapRectangle MapLayer::extent() const
{
    return dataset_ ? dataset_->extent : MapRectangle();
}

void MapLayer::setRenderer(std::shared_ptr<ValueMapRenderer> renderer)
{
    // No setRenderer touches areaLabels_, so area labels survive a change of renderer.
    labelRenderer_.reset();
    thematicRenderer_.reset();
    valueRenderer_ = std::move(renderer);
}

void MapLayer::setRenderer(std::shared_ptr<LabelRenderer> renderer)
{
    valueRenderer_.reset();
    thematicRenderer_.reset();
    labelRenderer_ = std::move(renderer);
}

void MapLayer::setRenderer(std::shared_ptr<ThematicRenderer> renderer)
{
    valueRenderer_.reset();
    labelRenderer_.reset();
    thematicRenderer_ = std::move(renderer);
}

// Zoom steps halve the extent and the window fit rescales it, so a ratio meant to equal a
// threshold can come out a few units in the last place above it; equality must still show the layer.
constexpr double kRelativeTolerance = 1e-9;

bool MapLayer::shownAt(double scaleRatio) const
{
    // Example: a threshold of 0.25 still shows the layer at a ratio of 0.25 plus one part in
    // 10^10.
    return visible_ && (!largestScaleRatio_ || scaleRatio <= *largestScaleRatio_ * (1 + kRelativeTolerance));
}

const Dataset& MapLayer::requireDataset() const
{
    if (!dataset_)
        throw MapError(QStringLiteral("La capa no tiene datos."));
    return *dataset_;
}

std::vector<MapFeature> MapLayer::featuresWhere(const QString& field, const QString& value) const
{
    const Dataset& dataset = requireDataset();
    const int column = dataset.fieldIndex(field);
    if (column < 0)
        throw MapError(QStringLiteral("El campo «%1» no existe en la capa «%2».").arg(field, dataset.name));
    std::vector<MapFeature> found;
    for (std::size_t i = 0; i < dataset.features.size(); ++i) {
        if (dataset.features[i].attributes[column] == value)
            found.emplace_back(dataset_, i);
    }
    return found;
}

std::vector<MapFeature> MapLayer::featuresAt(const MapPoint& point) const
{
    const Dataset& dataset = requireDataset();
    std::vector<MapFeature> found;
    for (std::size_t i = 0; i < dataset.features.size(); ++i) {
        // ShapeGeometry::contains is false for every point and line, so only polygon features are
        // found.
        if (dataset.features[i].shape->contains(point))
            found.emplace_back(dataset_, i);
    }
    return found;
}
