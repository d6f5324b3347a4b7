#pragma once

#include "core/map/map_layer.h"

#include <QString>
#include <memory>
#include <vector>

// The map's layers, numbered from the top: the layer added last has index 0 and is drawn last.
class LayerCollection {
public:
    // Puts the layer on top. False, and nothing added, when the layer has no dataset.
    bool add(std::shared_ptr<MapLayer> layer);
    int count() const { return static_cast<int>(layers_.size()); }
    // Throws MapError when there is no such layer.
    MapLayer& item(int index) const;
    MapLayer& item(const QString& name) const;
    // The extent of all layers; null when there are none.
    MapRectangle extent() const;

private:
    std::vector<std::shared_ptr<MapLayer>> layers_; // top first
};
