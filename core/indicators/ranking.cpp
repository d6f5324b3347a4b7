/*
 * Ranks municipalities by one indicator's values, with positions and national shares, and narrows
 * a ranking to one department.
 */
#include "core/indicators/ranking.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

QList<RankingRow> rankMunicipalities(const Indicator& indicator, const QList<MunicipalityEntry>& municipalities,
                                     const std::vector<std::optional<double>>& values)
{
    QList<RankingRow> rows;
    double total = 0;
    for (qsizetype i = 0; i < municipalities.size(); ++i) {
        // A values vector shorter than the municipality list leaves the remaining municipalities
        // without a value.
        const std::optional<double> value = std::size_t(i) < values.size() ? values[std::size_t(i)] : std::nullopt;
        rows.append({0, municipalities[i], value, std::nullopt});
        // Only present values add to the total that shares are taken from.
        total += value.value_or(0);
    }
    QCollator collator{QLocale(QLocale::Spanish)};
    // Valued rows come before those without a value, higher values first; equal values and
    // valueless rows go by Spanish collation of the name.
    std::stable_sort(rows.begin(), rows.end(), [&](const RankingRow& a, const RankingRow& b) {
        if (a.value.has_value() != b.value.has_value())
            return a.value.has_value();
        if (a.value && *a.value != *b.value)
            return *a.value > *b.value;
        return collator.compare(a.municipality.name, b.municipality.name) < 0;
    });
    // The loop stops at the first row without a value, so those rows keep position 0 and no share.
    for (qsizetype i = 0; i < rows.size() && rows[i].value; ++i) {
        const bool tied = i > 0 && *rows[i - 1].value == *rows[i].value;
        // Ties take the previous row's position and the next value skips ahead: 10, 10, 7 rank 1,
        // 1, 3.
        rows[i].position = tied ? rows[i - 1].position : int(i + 1);
        // A share exists only for an indicator with a total and a nonzero sum: 25 of 200 gives
        // 12.5.
        if (indicator.hasTotal && total != 0)
            rows[i].share = 100 * *rows[i].value / total;
    }
    return rows;
}

QList<RankingRow> inDepartment(const QList<RankingRow>& rows, const QString& department)
{
    if (department.isEmpty())
        return rows;
    QList<RankingRow> kept;
    for (const RankingRow& row : rows)
        if (departmentName(row.municipality.department) == departmentName(department))
            kept.append(row);
    return kept;
}
