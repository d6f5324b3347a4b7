#pragma once

#include "core/map/map_geometry.h"
#include "core/map/symbols.h"
#include "core/map/viewport.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <utility>
#include <vector>

class QPainter;

// Draws shapes given in map units through a viewport. It picks the shape's version for the
// pixel size, drops vertices that fall on the same spot on screen, and cuts polygons to the
// window so that deep zooms keep small coordinates.
class ShapePainter {
public:
    ShapePainter(QPainter& painter, const Viewport& view);

    // Whether a shape with these bounds can show in the window.
    bool inView(const MapRectangle& bounds) const;
    QPointF toPixel(const QPointF& map) const { return view_.toPixel(map); }
    bool pixelInWindow(const QPointF& pixel, double margin) const;

    void drawPolygon(const ShapeGeometry& shape, const MapSymbol& symbol);
    // Adds the polygon's rings, in pixels, to `path`; false when none shows.
    bool addPolygon(const ShapeGeometry& shape, QPainterPath& path);
    // Fills `path` with the symbol's colour, then draws its outline. The fill is not smoothed:
    // the outline drawn over its edge hides the steps, and smoothing costs far more.
    void fillAndOutline(const QPainterPath& path, const MapSymbol& symbol);
    // fillAndOutline for several paths: every fill first, so that no fill covers a neighbour's
    // outline, then the outlines.
    void fillsThenOutlines(const std::vector<std::pair<const MapSymbol*, QPainterPath>>& fills);
    // The outline as wide as the symbol's size, in its outline colour, not filled.
    void drawHalo(const ShapeGeometry& shape, const MapSymbol& symbol);
    void drawLine(const ShapeGeometry& shape, const MapSymbol& symbol);
    void drawMarkers(const ShapeGeometry& shape, const MapSymbol& symbol);

private:
    void buildPart(const VertexParts& parts, std::size_t part);

    QPainter& painter_;
    const Viewport& view_;
    MapRectangle visible_;
    QRectF clip_;
    double tolerance_ = 0;
    QPolygonF part_; // reused between parts to spare allocations
    QPolygonF clipped_;
};
