/*
 * Helpers for widget tests: grabbing what a MapControl shows, reading the colour at a map
 * coordinate, and sending synthetic mouse events.
 */
#pragma once

#include "tests/map/map_image.h"
#include "ui/map_control.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>


namespace map_test {

// Lets queued drawings run, then returns what the window shows.
inline QImage shown(MapControl& map)
{
    QCoreApplication::processEvents();
    return map.grab().toImage();
}

inline QColor colourAt(const QImage& image, const MapControl& map, double x, double y)
{
    // The pixel is found from the model's extent and the widget's size. It therefore matches the
    // image only when the control draws that whole extent over its full size.
    const Viewport view(map.model().extent(), QSizeF(map.size()));
    return image.pixelColor(view.toPixel(x, y).toPoint());
}

inline void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held = Qt::NoButton)
{
    // The global position is derived from the local one so that handlers reading either get the
    // same point. sendEvent delivers the event before returning.
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace map_test
