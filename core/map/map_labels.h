#pragma once

#include "core/map/label_placement.h"
#include "core/map/layer_collection.h"
#include "core/map/viewport.h"

// What the labels of a drawing keep to: window rectangles that overlays cover, and the selected
// municipality, whose name goes before the others'.
struct LabelContext {
    QList<QRectF> keptClear;
    const ShapeGeometry* selected = nullptr;
};

// The labels of the layers shown at the view's scale, placed: department capitals first, the
// selected municipality's name, towns, then the names of the other municipalities large enough
// on screen, the widest first.
std::vector<PlacedLabel> mapLabels(const Viewport& view, const LayerCollection& layers, const LabelContext& context);
