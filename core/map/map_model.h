#pragma once

#include "core/map/layer_collection.h"
#include "core/map/map_geometry.h"
#include "core/map/symbols.h"
#include "core/map/viewport.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

class QPainter;

// The map without a window: its layers, the area asked for, the size of the picture it is
// drawn into, and the selected municipality's outline, drawn above every layer.
class MapModel {
public:
    LayerCollection& layers() { return layers_; }
    const LayerCollection& layers() const { return layers_; }

    // The picture's size in pixels; the extent shown grows to its shape.
    void setSize(const QSize& pixels) { size_ = pixels; }
    QSize size() const { return size_; }

    void setRequestedExtent(const MapRectangle& extent) { requested_ = extent; }
    // The area shown: the requested extent, whole and centred, grown to the picture's shape.
    MapRectangle extent() const { return viewport().extent(); }
    // The extent of all layers.
    MapRectangle fullExtent() const { return layers_.extent(); }
    Viewport viewport() const { return Viewport(requested_, QSizeF(size_)); }
    MapPoint toMapPoint(double x, double y) const { return viewport().toMapPoint(QPointF(x, y)); }

    // Window rectangles that overlays cover: no label is written there.
    void setLabelsKeptClear(const QList<QRectF>& rectangles) { keptClear_ = rectangles; }
    const QList<QRectF>& labelsKeptClear() const { return keptClear_; }

    // Empty for none.
    void setHighlight(const MapPolygon& shape) { highlight_ = shape; }
    const MapPolygon& highlight() const { return highlight_; }

private:
    LayerCollection layers_;
    MapRectangle requested_;
    QSize size_;
    MapPolygon highlight_;
    QList<QRectF> keptClear_;
};

// Draws the map as it is now: the layers shown at its scale, their labels, then the highlight.
void renderMap(QPainter& painter, const MapModel& map);
// The same, into a new opaque image on white, sized for the device pixel ratio.
QImage renderMapImage(const MapModel& map, qreal devicePixelRatio = 1);
