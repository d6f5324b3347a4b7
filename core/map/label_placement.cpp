/*
 * Places labels one at a time so that none overlap, and draws each one from a cached image of its
 * text over a white halo. placeLabels sorts the candidates by priority and rank and reserves every
 * marker's square first. It then tries each label's positions in order and keeps the first box
 * that lies inside the window and clear of everything already taken. drawLabels copies each placed
 * label's image at its box's corner, building the image the first time it is needed.
 */
#include "core/map/label_placement.h"

#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

constexpr double kHaloPixels = 1;
constexpr double kMarkerGap = 1;

bool clear(const QRectF& box, const QList<QRectF>& taken)
{
    // A linear scan of all taken boxes, so placing n labels takes on the order of n squared tests.
    return std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); });
}

} // namespace

std::vector<PlacedLabel> placeLabels(std::vector<LabelCandidate> candidates, const QRectF& window,
                                     const QList<QRectF>& keptClear)
{
    // stable_sort keeps the incoming order for candidates with equal priority and rank.
    std::stable_sort(candidates.begin(), candidates.end(), [](const LabelCandidate& a, const LabelCandidate& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.rank > b.rank;
    });
    QList<QRectF> taken = keptClear;
    // Markers are reserved before any label is placed, so no label covers a marker, even the
    // marker of a later label or of one that is never placed.
    for (const LabelCandidate& candidate : candidates)
        if (candidate.markerRadius > 0)
            taken.append(QRectF(candidate.anchor, QSizeF()).adjusted(-candidate.markerRadius, -candidate.markerRadius,
                                                                      candidate.markerRadius, candidate.markerRadius));
    std::vector<PlacedLabel> placed;
    QFont measured;
    std::optional<QFontMetricsF> metricsOfFont;
    for (const LabelCandidate& candidate : candidates) {
        // Font metrics are rebuilt only when the font differs from the previous candidate's, so
        // consecutive candidates with the same font share one measurement.
        if (!metricsOfFont || candidate.font != measured) {
            measured = candidate.font;
            metricsOfFont.emplace(measured);
        }
        const QFontMetricsF& metrics = *metricsOfFont;
        // The box adds one halo pixel on each side. Example: text 40 pixels wide and 12 high gives
        // a box of 42 by 14.
        const QSizeF size(metrics.horizontalAdvance(candidate.text) + 2 * kHaloPixels, metrics.height() + 2 * kHaloPixels);
        const QPointF a = candidate.anchor;
        // r keeps the label one pixel away from the edge of its marker.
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
            // A position partly outside the window is rejected, not shifted. A candidate with no
            // free position is dropped.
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

namespace {

// A label's text over its halo, the text drawn white around its place. Made once per text,
// font and colour: a redraw only copies it, where drawing each label nine times would cost
// more than the map itself.
QImage labelImage(const PlacedLabel& label, qreal pixelRatio)
{
    // The cost is counted in bytes, so each thread's cache holds about 8 MiB of images. Because
    // the cache is thread_local, painting threads never share it.
    thread_local QCache<QString, QImage> made(8 * 1024 * 1024);
    // A separator character joins the parts, so different texts, fonts, colours and ratios cannot
    // run together into the same key.
    const QString key = label.text + QChar(0x1F) + label.font.key() + QChar(0x1F) + label.colour.name(QColor::HexArgb)
                        + QChar(0x1F) + QString::number(pixelRatio);
    if (const QImage* image = made.object(key))
        return *image;
    static const QPointF around[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    QImage image((label.box.size() * pixelRatio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font);
    const QPointF baseline = label.baseline - label.box.topLeft();
    painter.setPen(Qt::white);
    // The text is drawn white at the eight surrounding offsets, then once in its own colour on
    // top.
    for (const QPointF& step : around)
        painter.drawText(baseline + step, label.text);
    painter.setPen(label.colour);
    painter.drawText(baseline, label.text);
    painter.end();
    // The cache takes ownership of a copy. The local image is what gets returned, because QCache
    // deletes an object straight away if its cost is larger than the whole cache.
    made.insert(key, new QImage(image), qsizetype(image.sizeInBytes()));
    return image;
}

} // namespace

void drawLabels(QPainter& painter, const std::vector<PlacedLabel>& labels)
{
    if (labels.empty())
        return;
    // Images are made at the device's pixel ratio so they stay sharp on high-density screens;
    // without a device the ratio is 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    for (const PlacedLabel& label : labels)
        painter.drawImage(label.box.topLeft().toPoint(), labelImage(label, ratio)); // whole pixels: a plain copy
}
