/*
 * Turns shapes in map units into pixel paths and draws them with QPainter. For one viewport, the
 * constructor fixes a clip rectangle 8 pixels beyond the window, its map-unit counterpart for the
 * bounds test, and a half-pixel tolerance that partsFor uses to pick a shape's coarser version.
 * addPolygon converts each ring with buildPart, cuts it only when the shape leaves the clip
 * rectangle, and adds it to a path that fillsThenOutlines then paints. part_ and clipped_ are
 * scratch buffers shared by every call.
 */
#include "core/map/shape_painter.h"

#include "core/map/hairlines.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace {

// Vertices nearer than this on screen are one vertex.
constexpr double kSameSpotPixels = 1.0;
// The cut is made this far outside the window, so that outlines along the cut stay unseen.
constexpr double kClipMarginPixels = 8;

QPen outlinePen(const QColor& color, int size)
{
    QPen pen(color);
    pen.setCosmetic(true);
    // The pen is cosmetic, so its width counts in screen pixels whatever the painter's transform.
    pen.setWidthF(size <= 1 ? 0 : size); // 0 is the fast one-pixel line
    return pen;
}

// Sutherland-Hodgman against one side of the window at a time.
template <class Inside, class Cross>
void clipSide(const QPolygonF& in, QPolygonF& out, Inside inside, Cross cross)
{
    out.clear();
    if (in.isEmpty())
        return;
    // Starting from the last vertex makes the first edge the closing one, so the ring stays closed
    // after the cut.
    QPointF previous = in.last();
    bool previousInside = inside(previous);
    for (const QPointF& current : in) {
        const bool currentInside = inside(current);
        // An edge that crosses the side gives its crossing point, and an end point that lies
        // inside is kept.
        if (currentInside != previousInside)
            out.append(cross(previous, current));
        if (currentInside)
            out.append(current);
        previous = current;
        previousInside = currentInside;
    }
}

void clipRing(QPolygonF& ring, QPolygonF& scratch, const QRectF& window)
{
    const double left = window.left(), right = window.right(), top = window.top(), bottom = window.bottom();
    // cross is only called for an edge whose ends lie on opposite sides of the line, so the
    // divisor is never zero.
    const auto atX = [](const QPointF& a, const QPointF& b, double x) {
        return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    };
    const auto atY = [](const QPointF& a, const QPointF& b, double y) {
        return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
    };
    // The four passes alternate between ring and scratch, so the result ends back in ring. A ring
    // wholly outside the window comes out empty.
    clipSide(ring, scratch, [&](const QPointF& p) { return p.x() >= left; },
             [&](const QPointF& a, const QPointF& b) { return atX(a, b, left); });
    clipSide(scratch, ring, [&](const QPointF& p) { return p.x() <= right; },
             [&](const QPointF& a, const QPointF& b) { return atX(a, b, right); });
    clipSide(ring, scratch, [&](const QPointF& p) { return p.y() >= top; },
             [&](const QPointF& a, const QPointF& b) { return atY(a, b, top); });
    clipSide(scratch, ring, [&](const QPointF& p) { return p.y() <= bottom; },
             [&](const QPointF& a, const QPointF& b) { return atY(a, b, bottom); });
}

} // namespace

ShapePainter::ShapePainter(QPainter& painter, const Viewport& view)
    : painter_(painter), view_(view), tolerance_(view.unitsPerPixel() / 2)
{
    clip_ = QRectF(QPointF(0, 0), view.size()).adjusted(-kClipMarginPixels, -kClipMarginPixels, kClipMarginPixels,
                                                         kClipMarginPixels);
    // The top-left pixel gives the west and north edges, and the bottom-right pixel gives the east
    // and south edges.
    const MapPoint topLeft = view.toMapPoint(clip_.topLeft());
    const MapPoint bottomRight = view.toMapPoint(clip_.bottomRight());
    visible_ = MapRectangle(topLeft.x, bottomRight.y, bottomRight.x, topLeft.y);
}

bool ShapePainter::inView(const MapRectangle& bounds) const
{
    return visible_.intersects(bounds);
}

bool ShapePainter::pixelInWindow(const QPointF& pixel, double margin) const
{
    return clip_.adjusted(-margin, -margin, margin, margin).contains(pixel);
}

void ShapePainter::buildPart(const VertexParts& parts, std::size_t part)
{
    part_.clear();
    const QPointF* v = parts.vertices.data();
    for (std::size_t i = parts.partBegin(part); i < parts.partEnds[part]; ++i) {
        const QPointF pixel = view_.toPixel(v[i]);
        if (!part_.isEmpty()) {
            const QPointF step = pixel - part_.last();
            // The pixel is compared with the last kept pixel, not with the previous vertex, so a
            // slow drift still adds a vertex once it reaches a pixel: (0,0), (0.4,0.3), (0.9,0.2),
            // (1.2,0) keep only (0,0) and (1.2,0).
            if (std::abs(step.x()) < kSameSpotPixels && std::abs(step.y()) < kSameSpotPixels)
                continue;
        }
        part_.append(pixel);
    }
}

bool ShapePainter::addPolygon(const ShapeGeometry& shape, QPainterPath& path)
{
    if (!inView(shape.bounds()))
        return false;
    const VertexParts& parts = shape.partsFor(tolerance_);
    const QPointF topLeft = view_.toPixel(shape.bounds().west(), shape.bounds().north());
    const QPointF bottomRight = view_.toPixel(shape.bounds().east(), shape.bounds().south());
    // The cut is skipped when the shape's pixel bounds fit inside the clip rectangle.
    const bool cut = !clip_.contains(QRectF(topLeft, bottomRight));

    bool added = false;
    for (std::size_t part = 0; part < parts.partEnds.size(); ++part) {
        buildPart(parts, part);
        if (cut)
            clipRing(part_, clipped_, clip_);
        // Merging and cutting can leave fewer than three points, and those enclose no area.
        if (part_.size() < 3)
            continue;
        path.addPolygon(part_);
        path.closeSubpath();
        added = true;
    }
    return added;
}

void ShapePainter::fillsThenOutlines(const std::vector<std::pair<const MapSymbol*, QPainterPath>>& fills)
{
    // Antialiasing is switched off for the whole call and restored at its end.
    const bool smooth = painter_.testRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    for (const auto& [symbol, path] : fills) {
        // A transparent fill is skipped here, but its outline is still drawn in the second loop.
        if (symbol->style == MapSymbol::TransparentFill || path.isEmpty())
            continue;
        painter_.setBrush(symbol->color);
        painter_.drawPath(path);
        if (symbol->hatch != Qt::NoBrush) {
            painter_.setBrush(QBrush(symbol->hatchColor, symbol->hatch));
            painter_.drawPath(path);
        }
    }
    // Outlines are not smoothed either: lines a few pixels wide look the same to the eye, and
    // smoothing them costs several times more.
    painter_.setBrush(Qt::NoBrush);
    for (const auto& [symbol, path] : fills) {
        if (path.isEmpty())
            continue;
        // Thin outlines first go to drawOpaqueHairlines, and when it returns false the cosmetic
        // pen draws them.
        if (symbol->size <= 1 && drawOpaqueHairlines(painter_, path, symbol->outlineColor))
            continue;
        painter_.setPen(outlinePen(symbol->outlineColor, symbol->size));
        painter_.drawPath(path);
    }
    painter_.setRenderHint(QPainter::Antialiasing, smooth);
}

void ShapePainter::fillAndOutline(const QPainterPath& path, const MapSymbol& symbol)
{
    fillsThenOutlines({{&symbol, path}});
}

void ShapePainter::drawPolygon(const ShapeGeometry& shape, const MapSymbol& symbol)
{
    QPainterPath path;
    // Odd-even filling leaves areas covered by two rings unfilled, so inner rings show as holes.
    path.setFillRule(Qt::OddEvenFill);
    if (addPolygon(shape, path))
        fillAndOutline(path, symbol);
}

// One-pixel lines shifted across the width: a wide pen's stroker costs more than the whole
// map on a municipality of many vertices.
void ShapePainter::drawHalo(const ShapeGeometry& shape, const MapSymbol& symbol)
{
    QPainterPath path;
    if (!addPolygon(shape, path))
        return;
    const int reach = symbol.size / 2;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            // Only the outer two rings of offsets are drawn: size 6 gives reach 3, and offsets
            // within ±1 on both axes are skipped. Sizes 2 and 3 draw all nine offsets.
            if (std::max(std::abs(dx), std::abs(dy)) < reach - 1)
                continue; // inside the band the outer lines already cover
            const QPainterPath shifted = path.translated(dx, dy);
            // At the first refusal, the unshifted path goes to fillAndOutline and the loop stops.
            // Offsets already drawn stay on screen.
            if (!drawOpaqueHairlines(painter_, shifted, symbol.outlineColor)) {
                fillAndOutline(path, symbol);
                return;
            }
        }
    }
}

void ShapePainter::drawLine(const ShapeGeometry& shape, const MapSymbol& symbol)
{
    // Lines are not cut to the window. They are only dropped when their bounds miss it.
    if (!inView(shape.bounds()))
        return;
    const VertexParts& parts = shape.partsFor(tolerance_);
    QPen pen = outlinePen(symbol.color, symbol.size);
    pen.setCapStyle(Qt::RoundCap);
    painter_.setPen(pen);
    for (std::size_t part = 0; part < parts.partEnds.size(); ++part) {
        buildPart(parts, part);
        if (part_.size() >= 2)
            painter_.drawPolyline(part_);
    }
}

void ShapePainter::drawMarkers(const ShapeGeometry& shape, const MapSymbol& symbol)
{
    // A size below 1 still gives a half-pixel radius.
    const double radius = std::max(1, symbol.size) / 2.0;
    painter_.setPen(outlinePen(symbol.outlineColor, 1));
    painter_.setBrush(symbol.color);
    // Markers use the full-detail vertices. A marker is drawn only when its centre lies within the
    // radius of the clip rectangle.
    for (const QPointF& vertex : shape.detail().vertices) {
        const QPointF pixel = view_.toPixel(vertex);
        if (pixelInWindow(pixel, radius))
            painter_.drawEllipse(pixel, radius, radius);
    }
}
