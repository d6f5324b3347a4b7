#pragma once

#include "map_view/layer_collection.h"
#include "map_view/viewport.h"

#include <functional>

class QPainter;

// Called around each layer of every drawing, visible or not, with the layer's index. A change
// of visibility made before a layer is drawn applies to that drawing.
struct LayerDrawHooks {
    std::function<void(int layerIndex)> beforeLayer;
    std::function<void(int layerIndex)> afterLayer;
};

// Draws the layers from the bottom (the highest index) to the top (index 0). Never throws:
// a renderer field the dataset lacks leaves features unclassified or unlabelled.
void renderMap(QPainter& painter, const Viewport& view, const LayerCollection& layers, const LayerDrawHooks& hooks = {});
