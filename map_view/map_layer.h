#pragma once

#include "map_view/dataset.h"
#include "map_view/records.h"
#include "map_view/symbols.h"

#include <QString>
#include <memory>

// A dataset on the map with the way it is drawn. Without a renderer every feature is drawn
// with the layer's symbol.
class MapLayer {
public:
    // Takes the dataset's name and sets the symbol to the defaults for its kind of shape.
    void setDataset(std::shared_ptr<const Dataset> dataset);
    const Dataset* dataset() const { return dataset_.get(); }
    QString name() const;
    MapRectangle extent() const;

    MapSymbol& symbol() { return symbol_; }
    const MapSymbol& symbol() const { return symbol_; }

    // A layer has at most one renderer; setting one replaces the other.
    void setRenderer(std::shared_ptr<ValueMapRenderer> renderer);
    void setRenderer(std::shared_ptr<LabelRenderer> renderer);
    const ValueMapRenderer* valueRenderer() const { return valueRenderer_.get(); }
    const LabelRenderer* labelRenderer() const { return labelRenderer_.get(); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Features whose field equals the value exactly (case and accents count), in dataset order.
    // The expression is parsed by parseEqualsExpression; throws MapError when it is malformed or
    // names an unknown field.
    Records searchExpression(const QString& expression) const;
    // Features whose area contains the point, in dataset order.
    Records searchByPoint(const MapPoint& point) const;

private:
    const Dataset& requireDataset() const;

    std::shared_ptr<const Dataset> dataset_;
    MapSymbol symbol_;
    std::shared_ptr<ValueMapRenderer> valueRenderer_;
    std::shared_ptr<LabelRenderer> labelRenderer_;
    bool visible_ = true;
};
