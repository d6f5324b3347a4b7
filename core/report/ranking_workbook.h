#pragma once

#include "core/indicators/ranking.h"

#include <QList>
#include <QString>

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
