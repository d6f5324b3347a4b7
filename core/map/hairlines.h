#pragma once

#include <QColor>

class QPainter;
class QPainterPath;

// Draws the path's outline as one-pixel opaque lines written straight into the painter's
// image. Qt's stroker blends every pixel of a thin line through a span function, which on a
// map of thousands of short borders costs several times the fills. Returns false, drawing
// nothing, where the painter is not on a plain 32-bit image without transform or clipping,
// or the colour is not opaque: the caller then strokes the path with Qt.
bool drawOpaqueHairlines(QPainter& painter, const QPainterPath& path, const QColor& colour);
