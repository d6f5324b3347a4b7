/*
 * Draws a path's straight segments as one-pixel lines by writing pixels directly into a 32-bit
 * image. drawOpaqueHairlines first checks that the painter's state makes a direct write look the
 * same as Qt's own drawing, then walks the path's elements. Each segment is clipped to the image
 * with Liang-Barsky and drawn pixel by pixel with Bresenham's algorithm.
 */
#include "core/map/hairlines.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Liang-Barsky: cuts the segment to the rectangle [0, width) x [0, height); false when none is left.
bool clipToImage(QPointF& a, QPointF& b, double width, double height)
{
    // t0 and t1 bound the kept part of the segment, as fractions of the way from a to b; each edge
    // can narrow them. Example: a=(-10,5), b=(10,5), width 8: the left edge gives t0=0.5 and the
    // right edge t1=0.9, so the segment becomes (0,5) to (8,5).
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x(), width - a.x(), a.y(), height - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is dropped only when it lies outside that edge.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx, dy) * t0;
    b = start + QPointF(dx, dy) * t1;
    return true;
}

int pixelIndex(double coordinate, int last)
{
    // A clipped end can land exactly on the width or height, as 8 does in the example above, so it
    // is clamped to the last pixel, 7.
    return int(std::clamp(std::floor(coordinate), 0.0, double(last)));
}

void drawLine(QImage& image, QPointF from, QPointF to, QRgb pixel)
{
    // Coordinates from a damaged file may be infinite or NaN; such a segment has no pixels to draw.
    if (!std::isfinite(from.x()) || !std::isfinite(from.y()) || !std::isfinite(to.x()) || !std::isfinite(to.y()))
        return;
    if (!clipToImage(from, to, image.width(), image.height()))
        return;
    const int maxX = image.width() - 1, maxY = image.height() - 1;
    int x0 = pixelIndex(from.x(), maxX), y0 = pixelIndex(from.y(), maxY);
    const int x1 = pixelIndex(to.x(), maxX), y1 = pixelIndex(to.y(), maxY);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Bresenham with a single error term, where dy is negative. Each step moves x, y or both, and
    // the end pixel is drawn too.
    int error = dx + dy;
    for (;;) {
        // Rows are addressed through bytesPerLine, because image lines may be padded.
        reinterpret_cast<QRgb*>(bits + y0 * stride)[x0] = pixel;
        if (x0 == x1 && y0 == y1)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

} // namespace

bool drawOpaqueHairlines(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    auto* image = dynamic_cast<QImage*>(painter.device());
    // Clipping, a transform, a translucent colour or a different composition mode would make a raw
    // write differ from what Qt draws, so each of these returns false.
    if (!image || colour.alpha() != 255 || painter.hasClipping() || !painter.deviceTransform().isIdentity()
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Writing to a shared image would detach it from under the painter.
    if (!image->isDetached())
        return false;
    const QRgb pixel = colour.rgba();
    // A LineTo draws from the point of the element before it; a MoveTo only sets that point.
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point(element.x, element.y);
        if (element.isLineTo())
            drawLine(*image, previous, point, pixel);
        else if (!element.isMoveTo())
            return false; // curves are not the map's
        previous = point;
    }
    return true;
}
