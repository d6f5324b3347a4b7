#pragma once

#include "core/indicators/class_breaks.h"
#include "core/indicators/colour_ramps.h"
#include "core/indicators/indicator_catalogue.h"
#include "core/indicators/legend.h"
#include "core/indicators/legend_box.h"
#include "core/map/municipality_directory.h"
#include "core/text/number_text.h"

#include <QList>
#include <QLocale>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

class MapModel;
class QPainter;

// An indicator's map: its municipalities in classes, and the legend that explains them.
struct ThematicMap {
    Indicator indicator;
    ColourRamp ramp = ColourRamp::YellowOrangeRed;
    ValueClasses classes;
    int decimals = 0;
    int withoutValue = 0;
    QHash<QString, int> classOfCode; // each municipality's class, -1 without a value
    QList<LegendEntry> legend;
};

// The ramp of an indicator's tab: greens for crops, oranges for livestock, blues for budgets,
// yellow to red for risks.
ColourRamp rampFor(const Indicator& indicator);

// Five classes (fewer when the values have fewer distinct numbers) of the values, which come
// in the municipalities' order.
ThematicMap buildThematicMap(const Indicator& indicator, const QList<MunicipalityEntry>& municipalities,
                             const std::vector<std::optional<double>>& values, ClassMethod method,
                             const QLocale& locale = programLocale());

// Colours the map's municipalities by the classes; lakes and salt flats keep their colours.
void showThematicMap(MapModel& map, const ThematicMap& thematic);
// Back to the municipalities coloured by department, as the map was set up.
void showDepartments(MapModel& map);

// The lines under the legend's classes: the source, and for the sample data the note that it is.
QStringList legendNotes(const ThematicMap& thematic);

// The colour of the hatching of municipalities without a value, on the map and in the legend.
QColor legendHatchColour();
