#include "core/map/label_placement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double kHaloPixels = 1.5;
constexpr double kMarkerGap = 1;

bool clear(const QRectF& box, const QList<QRectF>& taken)
{
    return std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); });
}

} // namespace

std::vector<PlacedLabel> placeLabels(std::vector<LabelCandidate> candidates, const QRectF& window,
                                     const QList<QRectF>& keptClear)
{
    std::stable_sort(candidates.begin(), candidates.end(), [](const LabelCandidate& a, const LabelCandidate& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.rank > b.rank;
    });
    QList<QRectF> taken = keptClear;
    for (const LabelCandidate& candidate : candidates)
        if (candidate.markerRadius > 0)
            taken.append(QRectF(candidate.anchor, QSizeF()).adjusted(-candidate.markerRadius, -candidate.markerRadius,
                                                                      candidate.markerRadius, candidate.markerRadius));
    std::vector<PlacedLabel> placed;
    for (const LabelCandidate& candidate : candidates) {
        const QFontMetricsF metrics(candidate.font);
        const QSizeF size(metrics.horizontalAdvance(candidate.text) + 2 * kHaloPixels, metrics.height() + 2 * kHaloPixels);
        const QPointF a = candidate.anchor;
        const double r = candidate.markerRadius + kMarkerGap;
        QList<QPointF> corners; // top left corners to try, best first
        if (candidate.centred) {
            corners = {a - QPointF(size.width() / 2, size.height() / 2)};
        } else {
            corners = {QPointF(a.x() - size.width() / 2, a.y() - r - size.height()), // above
                       QPointF(a.x() + r, a.y() - size.height() / 2),                // right
                       QPointF(a.x() - r - size.width(), a.y() - size.height() / 2), // left
                       QPointF(a.x() - size.width() / 2, a.y() + r)};                // below
        }
        for (const QPointF& corner : corners) {
            const QRectF box(corner, size);
            if (!window.contains(box) || !clear(box, taken))
                continue;
            taken.append(box);
            placed.push_back({candidate.text, candidate.font, candidate.colour,
                              corner + QPointF(kHaloPixels, kHaloPixels + metrics.ascent()), box});
            break;
        }
    }
    return placed;
}

void drawLabels(QPainter& painter, const std::vector<PlacedLabel>& labels)
{
    if (labels.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen halo(QColor(255, 255, 255, 230), 2 * kHaloPixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const PlacedLabel& label : labels) {
        QPainterPath path;
        path.addText(label.baseline, label.font, label.text);
        painter.strokePath(path, halo);
        painter.fillPath(path, label.colour);
    }
    painter.restore();
}
