#pragma once

#include "core/map/map_model.h"

#include <QColor>
#include <QImage>

#include <ostream>

namespace map_test {

// The colour drawn at a point given in map units.
inline QColor colourAt(const QImage& image, const MapModel& map, double x, double y)
{
    return image.pixelColor(map.viewport().toPixel(x, y).toPoint());
}

} // namespace map_test

// Readable colours in failure messages.
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "rgb(" << colour.red() << "," << colour.green() << "," << colour.blue() << ")";
}
