#pragma once

#include "core/indicators/indicator_catalogue.h"
#include "core/map/municipality_directory.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// One line of a national ranking.
struct RankingRow {
    int position = 0; // 0 for a municipality without a value
    MunicipalityEntry municipality;
    std::optional<double> value;
    std::optional<double> share; // percent of the national total, where a total makes sense
};

// The municipalities with a value from the highest down (equal values share a position, then
// go by name), then those without one by name. values come in the municipalities' order.
QList<RankingRow> rankMunicipalities(const Indicator& indicator, const QList<MunicipalityEntry>& municipalities,
                                     const std::vector<std::optional<double>>& values);

// The rows of one department only, positions kept; all rows for an empty department.
QList<RankingRow> inDepartment(const QList<RankingRow>& rows, const QString& department);
