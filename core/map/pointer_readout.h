#pragma once

#include "core/map/map_geometry.h"
#include "core/text/number_text.h"

#include <QLocale>
#include <QString>

// The status line under the map: latitude and longitude of the point under the pointer, four
// decimals with the program's decimal separator.
QString pointerReadout(const MapPoint& point, const QLocale& locale = programLocale());
