#pragma once

#include "core/indicators/class_breaks.h"
#include "core/indicators/colour_ramps.h"
#include "core/text/number_text.h"

#include <QColor>
#include <QList>
#include <QLocale>
#include <QString>

struct LegendEntry {
    QString text;
    QColor colour;
    bool noValue = false; // drawn with the no-data pattern
};

// The lines of a thematic map's legend: each class's range in the program's number format with
// its colour, lightest first, then "Sin datos" with how many municipalities have no value.
QList<LegendEntry> legendEntries(const ValueClasses& classes, ColourRamp ramp, int decimals, int withoutValue,
                                 const QLocale& locale = programLocale());

// The neutral grey of municipalities without a value.
QColor noValueColour();
