/*
 * Draws a MapModel through the viewport it derives, with its kept-clear rectangles and highlight
 * as label context, then paints the highlight on top.
 */
#include "core/map/map_model.h"

#include "core/map/draw_rules.h"
#include "core/map/map_renderer.h"
#include "core/map/shape_painter.h"

#include <QPainter>

void renderMap(QPainter& painter, const MapModel& map)
{
    const Viewport view = map.viewport();
    renderMap(painter, view, map.layers(), {map.labelsKeptClear(), map.highlight().geometry()});
    // The halo goes first so the outline lies over it; an invalid view draws no highlight.
    if (!map.highlight().isEmpty() && view.isValid()) {
        ShapePainter shapes(painter, view);
        shapes.drawHalo(*map.highlight().geometry(), draw_rules::highlightHaloSymbol());
        shapes.drawPolygon(*map.highlight().geometry(), draw_rules::highlightSymbol());
    }
}

QImage renderMapImage(const MapModel& map, qreal devicePixelRatio)
{
    // Opaque: the drawing starts white, and an opaque image is copied to a screen, not blended.
    QImage image((QSizeF(map.size()) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    // A zero size gives a null image, which is returned as it is.
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderMap(painter, map);
    return image;
}
