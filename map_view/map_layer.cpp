/*
 * Holds a layer's shared dataset, its symbol and at most one renderer, and answers searches by
 * scanning every feature in order. Each search wraps the matching indices in Records that share
 * the dataset.
 */
#include "map_view/map_layer.h"

#include "map_view/map_error.h"
#include "map_view/search_expression.h"

namespace {

constexpr int kDefaultPointSize = 5;

} // namespace

void MapLayer::setDataset(std::shared_ptr<const Dataset> dataset)
{
    dataset_ = std::move(dataset);
    // Symbol settings from an earlier dataset are dropped; point layers start at size 5.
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
    labelRenderer_.reset();
    valueRenderer_ = std::move(renderer);
}

void MapLayer::setRenderer(std::shared_ptr<LabelRenderer> renderer)
{
    valueRenderer_.reset();
    labelRenderer_ = std::move(renderer);
}

const Dataset& MapLayer::requireDataset() const
{
    // A layer without a dataset throws rather than returning no records.
    if (!dataset_)
        throw MapError(QStringLiteral("La capa no tiene datos."));
    return *dataset_;
}

Records MapLayer::searchExpression(const QString& expression) const
{
    const Dataset& dataset = requireDataset();
    const EqualsExpression search = parseEqualsExpression(expression);
    // The field is looked up before any feature is read, so an unknown field throws even on a
    // layer with no features.
    const int field = dataset.fieldIndex(search.field);
    if (field < 0)
        throw MapError(QStringLiteral("El campo «%1» no existe en la capa «%2».").arg(search.field, dataset.name));
    std::vector<int> matches;
    for (std::size_t i = 0; i < dataset.features.size(); ++i) {
        if (dataset.features[i].attributes[field] == search.value)
            matches.push_back(static_cast<int>(i));
    }
    // The records hold the same shared dataset, so they stay readable if the layer later takes
    // another one.
    return Records(dataset_, std::move(matches));
}

Records MapLayer::searchByPoint(const MapPoint& point) const
{
    const Dataset& dataset = requireDataset();
    std::vector<int> matches;
    for (std::size_t i = 0; i < dataset.features.size(); ++i) {
        if (dataset.features[i].shape->contains(point))
            matches.push_back(static_cast<int>(i));
    }
    return Records(dataset_, std::move(matches));
}
