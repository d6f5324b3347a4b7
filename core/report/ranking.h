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

// The name proposed for a ranking's workbook: "Ranking <title>[ - <department>].xlsx", with no
// character that a folder name could take.
QString rankingFileName(const Indicator& indicator, const QString& department);

// How a ranking was narrowed, in words: "Todos los municipios", or the department and the
// text the names contain.
QString rankingFilterText(const QString& department, const QString& search);

// A workbook of one sheet: the indicator's title and unit, its source, the filter (and, for
// synthetic values, a line saying so), then a header row "Posición", "Municipio",
// "Departamento", "Código", "Valor" (and "Participación (%)" where a total makes sense) and
// the rows in the order given. Printed landscape, one page wide. Throws std::runtime_error
// when it cannot be written.
void writeRankingWorkbook(const QString& path, const Indicator& indicator, const QList<RankingRow>& rows,
                          const QString& filterText = {});
