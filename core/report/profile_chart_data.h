#pragma once

#include "core/report/profile_charts.h"

class HeadlessPanels;

// The profile's charts, read from a municipality's loaded tables: cultivated area by crop, head
// count by species, the risk budget, extreme events by type. A chart whose table is missing
// has no bars.
struct ProfileCharts {
    BarChart crops;
    BarChart livestock;
    BarChart budget;
    BarChart events;
    QList<const BarChart*> all() const { return {&crops, &livestock, &budget, &events}; }
};

ProfileCharts readProfileCharts(const HeadlessPanels& panels);
