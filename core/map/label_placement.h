#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// A label the map would like to write. Point labels go above their point (or beside or below it
// when that is taken); area labels are centred on theirs.
struct LabelCandidate {
    QString text;
    QFont font;
    QColor colour;
    QPointF anchor;      // window pixels
    double markerRadius = 0; // a point label keeps clear of its marker
    bool centred = false;
    int priority = 0;    // lower first: it keeps its place when labels collide
    double rank = 0;     // within a priority, higher first
};

struct PlacedLabel {
    QString text;
    QFont font;
    QColor colour;
    QPointF baseline; // where the text starts
    QRectF box;       // the text with its halo
};

// Keeps the labels that fit: each inside the window, off the kept-clear rectangles and the
// markers, and off every label placed before it. Ties keep the candidates' order.
std::vector<PlacedLabel> placeLabels(std::vector<LabelCandidate> candidates, const QRectF& window,
                                     const QList<QRectF>& keptClear);

// Each label over a white halo, so it reads on any fill.
void drawLabels(QPainter& painter, const std::vector<PlacedLabel>& labels);
