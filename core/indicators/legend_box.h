#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;
struct ThematicMap;

// How the legend box looks: collapsed to its title line, and with the toggle that does so (the
// window's legend has it; a printed one does not).
struct LegendLook {
    bool collapsible = false;
    bool collapsed = false;
};

// The legend box's size.
QSizeF legendSize(const ThematicMap& thematic, const LegendLook& look = {});

// The legend box: title, unit, each class with its colour, "Sin datos" and the notes, with the
// given corner at the point. Returns the box drawn.
QRectF drawLegend(QPainter& painter, const ThematicMap& thematic, const QPointF& anchor,
                  Qt::Corner corner = Qt::TopLeftCorner, const LegendLook& look = {});

// Where a collapsible legend's toggle is, within its box.
QRectF legendToggle(const QRectF& box);
