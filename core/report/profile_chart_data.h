#pragma once

#include "core/report/profile_charts.h"

class IndicatorSet;
#include <QString>

// The profile's charts of a municipality's indicators: cultivated area by crop, head count by
// species, the risk budget, extreme events by type. A chart whose data is missing has no bars.
struct ProfileCharts {
    BarChart crops;
    BarChart livestock;
    BarChart budget;
    BarChart events;
    QList<const BarChart*> all() const { return {&crops, &livestock, &budget, &events}; }
};

ProfileCharts readProfileCharts(IndicatorSet& indicators, const QString& code);
