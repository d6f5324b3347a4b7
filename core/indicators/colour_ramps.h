#pragma once

#include <QColor>
#include <QList>

// ColorBrewer's sequential ramps (Cynthia A. Brewer, Penn State; colorbrewer2.org), chosen
// because their steps stay apart for colour-blind readers and in grey print.
enum class ColourRamp { YellowOrangeRed, Greens, Blues, Oranges, Purples };

// The ramp's colours for 1 to 5 classes, lightest first; an empty list for any other count.
QList<QColor> rampColours(ColourRamp ramp, int classCount);
