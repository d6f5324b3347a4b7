#pragma once

#include "core/map/layer_collection.h"
#include "core/map/map_labels.h"
#include "core/map/viewport.h"

class QPainter;

// Draws the layers shown at the view's scale from the bottom (the highest index) to the top
// (index 0), then their labels above them all. Never throws: a renderer field the dataset lacks
// leaves features unclassified or unlabelled.
void renderMap(QPainter& painter, const Viewport& view, const LayerCollection& layers, const LabelContext& labels = {});
