#pragma once

#include "core/sheets/sheet_model.h"

#include <QRectF>

// Where a cell's text is drawn, on the screen's grid and on paper alike: a word-wrapped text
// inside its own cell; a one-line text from its cell towards the side its alignment sends it,
// clipped by its span; a centred one on its cell, moved as little as keeps it inside its span.
struct TextPlacement {
    QRectF area;
    int flags;   // Qt alignment and wrapping flags for QPainter::drawText
    QRectF clip; // nothing of the text shows outside it
};

TextPlacement placeCellText(const QRectF& own, const QRectF& span, qreal textWidth, HorizontalAlignment alignment,
                            bool wordBreak, bool clipped);
