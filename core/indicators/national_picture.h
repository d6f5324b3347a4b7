#pragma once

#include "core/indicators/indicator_set.h"
#include "core/indicators/ranking.h"
#include "core/indicators/thematic_map.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The country coloured by one indicator: every municipality's value, the map's classes and
// legend, and the national ranking. The window and ruvel-informe both draw it from here.
struct NationalPicture {
    Indicator indicator;
    QHash<QString, std::optional<double>> valueOfCode; // by INE code
    ThematicMap map;
    QList<RankingRow> ranking;
};

// Nothing for an id the set does not offer. Throws MissingFieldError as the set does.
std::optional<NationalPicture> nationalPicture(IndicatorSet& indicators, const QString& id,
                                               const QList<MunicipalityEntry>& municipalities, ClassMethod method,
                                               const QLocale& locale = programLocale());
