#pragma once

#include "core/map/map_geometry.h"

#include <QPointF>
#include <QSizeF>

// Where a requested extent lands in a window: the whole extent is shown, centred, and the
// shorter side grows to the window's aspect ratio. Pixels grow right and down, map y grows up.
class Viewport {
public:
    Viewport() = default;
    Viewport(const MapRectangle& requested, const QSizeF& pixels);

    // False while there is no area or no window to show it in; such a viewport draws nothing.
    bool isValid() const { return unitsPerPixel_ > 0; }
    const MapRectangle& extent() const { return extent_; }
    const QSizeF& size() const { return size_; }
    double unitsPerPixel() const { return unitsPerPixel_; }

    QPointF toPixel(double x, double y) const
    {
        return {(x - extent_.west()) / unitsPerPixel_, (extent_.north() - y) / unitsPerPixel_};
    }
    QPointF toPixel(const QPointF& map) const { return toPixel(map.x(), map.y()); }
    MapPoint toMapPoint(const QPointF& pixel) const;

private:
    MapRectangle extent_;
    QSizeF size_;
    double unitsPerPixel_ = 0;
};
