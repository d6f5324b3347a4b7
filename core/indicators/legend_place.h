#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

struct LegendPlace {
    QRectF box;
    Qt::Corner corner = Qt::BottomLeftCorner;
};

// Where a legend box of `size` hides least of a map drawn on white: in one of the area's four
// corners, `margin` in from its sides and pushed off the overlays, the corner whose box covers
// the fewest drawn pixels of `drawing`. A box over `keepVisible` (the selection on screen) is
// taken only when every corner's is. `preferred` keeps its corner unless another hides clearly less.
LegendPlace chooseLegendPlace(const QSizeF& size, const QRectF& area, const QList<QRectF>& overlays,
                              const QImage& drawing, const QRectF& keepVisible, qreal margin,
                              Qt::Corner preferred = Qt::BottomLeftCorner);
