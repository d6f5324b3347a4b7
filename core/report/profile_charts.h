#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QLocale;
class QPainter;
class QRectF;

// One bar: what it stands for and its value.
struct ChartBar {
    QString label;
    double value = 0;
};

// Bars drawn across, largest first, each with its value written at its end.
struct BarChart {
    QString title;
    QString unit; // written after the title, as "(ha)"
    QList<ChartBar> bars;
    int decimals = 0;
};

// A few series side by side for every group, with a legend.
struct GroupedBarChart {
    struct Group {
        QString label;
        QList<double> values; // one per series, in the series' order
    };
    QString title;
    QString unit;
    QStringList series;
    QList<Group> groups;
    int decimals = 0;
};

// Draw the chart inside `area` (painter units; fonts in points on the painter's device), values
// written in `locale`. Bars or groups that do not fit the area's height are left out from the
// end (the smallest bars).
// Draw nothing and return false when there is nothing to show: no bars, no series, or no
// value above zero.
bool paintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart, const QLocale& locale);
bool paintGroupedBarChart(QPainter& painter, const QRectF& area, const GroupedBarChart& chart, const QLocale& locale);

// The fill of series `index` of `count`: shades of one ColorBrewer hue (Blues), lightest first,
// told apart by lightness alone, so in grey print and by colour-blind readers.
QColor chartSeriesColour(int index, int count);
