#pragma once

#include "core/map/dataset.h"
#include "core/map/map_feature.h"
#include "core/map/symbols.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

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
    void setRenderer(std::shared_ptr<ThematicRenderer> renderer);
    const ValueMapRenderer* valueRenderer() const { return valueRenderer_.get(); }
    std::shared_ptr<ValueMapRenderer> sharedValueRenderer() const { return valueRenderer_; }
    const LabelRenderer* labelRenderer() const { return labelRenderer_.get(); }
    const ThematicRenderer* thematicRenderer() const { return thematicRenderer_.get(); }

    // Names written inside a polygon layer's features once a feature is wider on screen than its
    // name, whatever renderer colours them; none by default.
    void setAreaLabels(std::shared_ptr<LabelRenderer> labels) { areaLabels_ = std::move(labels); }
    const LabelRenderer* areaLabels() const { return areaLabels_.get(); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // A detail layer shows only while the scale ratio (the extent's width over the full extent's)
    // is at most this; without one the layer shows at every scale.
    void setLargestScaleRatio(std::optional<double> ratio) { largestScaleRatio_ = ratio; }
    std::optional<double> largestScaleRatio() const { return largestScaleRatio_; }
    // Visible, and within its scale range.
    bool shownAt(double scaleRatio) const;

    // Features whose field equals the value exactly (case and accents count), in dataset order.
    // Throws MapError for a field the dataset lacks.
    std::vector<MapFeature> featuresWhere(const QString& field, const QString& value) const;
    // Features whose area contains the point, in dataset order.
    std::vector<MapFeature> featuresAt(const MapPoint& point) const;

private:
    const Dataset& requireDataset() const;

    std::shared_ptr<const Dataset> dataset_;
    MapSymbol symbol_;
    std::shared_ptr<ValueMapRenderer> valueRenderer_;
    std::shared_ptr<LabelRenderer> labelRenderer_;
    std::shared_ptr<ThematicRenderer> thematicRenderer_;
    std::shared_ptr<LabelRenderer> areaLabels_;
    bool visible_ = true;
    std::optional<double> largestScaleRatio_;
};
