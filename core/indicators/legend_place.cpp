#include "core/indicators/legend_place.h"

#include <limits>
#include <optional>

namespace {

// Another corner must hide this share of the box fewer drawn pixels to be taken over the preferred one:
// a legend that jumps at every small pan is worse than one that hides a little more.
constexpr double kBetterShare = 0.05;
constexpr int kSampleStep = 2;

// The box in a corner, moved away from the overlays it meets; none when it no longer fits.
std::optional<QRectF> boxIn(Qt::Corner corner, const QSizeF& size, const QRectF& area, const QList<QRectF>& overlays,
                            qreal margin)
{
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    QRectF box(QPointF(right ? area.right() - margin - size.width() : area.left() + margin,
                       bottom ? area.bottom() - margin - size.height() : area.top() + margin),
               size);
    for (int pass = 0; pass < 2; ++pass)
        for (const QRectF& overlay : overlays)
            if (overlay.intersects(box))
                box.moveTop(bottom ? overlay.top() - margin - size.height() : overlay.bottom() + margin);
    if (!area.contains(box))
        return std::nullopt;
    for (const QRectF& overlay : overlays)
        if (overlay.intersects(box))
            return std::nullopt;
    return box;
}

// Drawn pixels under the box, counted on every other row and column.
double drawnPixels(const QImage& drawing, const QRectF& box)
{
    if (drawing.isNull())
        return 0;
    const qreal ratio = drawing.devicePixelRatio();
    const QRect pixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toRect().intersected(drawing.rect());
    const QImage image = drawing.format() == QImage::Format_RGB32 || drawing.format() == QImage::Format_ARGB32
                             ? drawing
                             : drawing.convertToFormat(QImage::Format_RGB32);
    double count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); y += kSampleStep) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); x += kSampleStep)
            count += (line[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return count * kSampleStep * kSampleStep / (ratio * ratio);
}

} // namespace

LegendPlace chooseLegendPlace(const QSizeF& size, const QRectF& area, const QList<QRectF>& overlays,
                              const QImage& drawing, const QRectF& keepVisible, qreal margin, Qt::Corner preferred)
{
    const Qt::Corner corners[] = {preferred, Qt::BottomLeftCorner, Qt::BottomRightCorner, Qt::TopLeftCorner,
                                  Qt::TopRightCorner};
    const double slack = kBetterShare * size.width() * size.height();
    std::optional<LegendPlace> best;
    double bestScore = std::numeric_limits<double>::max();
    for (Qt::Corner corner : corners) {
        const std::optional<QRectF> box = boxIn(corner, size, area, overlays, margin);
        if (!box)
            continue;
        // Covering the selection costs more than covering the whole box of drawn pixels could.
        const QRectF hidden = keepVisible.intersected(*box);
        const double score = drawnPixels(drawing, *box)
                             + (hidden.isEmpty() ? 0 : (1 + hidden.width() * hidden.height()) * 4 * size.width() * size.height());
        if (!best || score < bestScore - (best->corner == preferred ? slack : 0)) {
            best = LegendPlace{*box, corner};
            bestScore = score;
        }
    }
    if (best)
        return *best;
    return {QRectF(QPointF(area.left() + margin, area.bottom() - margin - size.height()), size), Qt::BottomLeftCorner};
}
