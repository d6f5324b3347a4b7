/*
 * Gathers a municipality's key figures from an IndicatorSet and formats them as text.
 * summarizeMunicipality walks a fixed list of indicator ids, skipping those the set does not know.
 * For each it records the value, the three largest crops for the cultivated-area figure, or the
 * message of a missing field. figureText and largestPartsText turn those figures into
 * locale-formatted strings carrying their units.
 */
#include "core/report/municipality_summary.h"

#include "core/indicators/indicator_set.h"
#include "core/records/record_schema.h"
#include "core/text/number_text.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// This order is the order of the returned figures; only the first entry also gets the crop
// breakdown.
const char* const kFigureIds[] = {"superficie_cultivada", "cabezas_ganado", "ejecucion_riesgo", "eventos_extremos"};
const char kCropTemplate[] = "superficie_cultivo";
const int kLargestCount = 3;

QString withUnit(const QString& digits, const QString& unit)
{
    if (unit.isEmpty())
        return digits;
    // A non-empty unit follows the digits after a space; an empty unit leaves the digits alone.
    return unit == QLatin1String("%") ? digits + QStringLiteral(" %") : digits + QLatin1Char(' ') + unit;
}

} // namespace

QList<SummaryFigure> summarizeMunicipality(IndicatorSet& indicators, const QString& code)
{
    QList<SummaryFigure> figures;
    for (const char* id : kFigureIds) {
        const std::optional<Indicator> indicator = indicators.find(QString::fromLatin1(id));
        if (!indicator)
            continue;
        // The figure starts with no value and no problem, so a failure that sets neither reads as
        // "Sin datos".
        SummaryFigure figure{*indicator, std::nullopt, {}, {}};
        try {
            figure.value = indicators.value(*indicator, code);
            // The largest crops are read only for the cultivated-area figure, through the crop
            // catalogue entry; if that entry is unknown, largest stays empty.
            if (indicator->id == QLatin1String(kFigureIds[0]))
                if (const Indicator* crops = catalogueEntry(QString::fromLatin1(kCropTemplate))) {
                    QList<std::pair<QString, double>> largest;
                    for (const ItemValue& crop : indicators.itemValues(*crops, code))
                        largest.append({crop.name, crop.value});
                    // Sorted by value, largest first, with stable ordering keeping equal values in
                    // their given order: crops at 120, 430 and 80 ha become 430, 120, 80. mid
                    // keeps at most three, or fewer when fewer crops exist.
                    std::stable_sort(largest.begin(), largest.end(),
                                     [](const auto& a, const auto& b) { return a.second > b.second; });
                    figure.largest = largest.mid(0, kLargestCount);
                }
        } catch (const MissingFieldError& error) {
            // A missing field is caught before other exceptions so its message becomes the shown
            // text; any other failure leaves the figure empty.
            figure.problem = QString::fromStdString(error.what());
        } catch (const std::exception&) {
            // A damaged file: its figures have no value, as its tab shows none.
        }
        // Failed figures are still appended, so the cover lists each known indicator.
        figures.append(figure);
    }
    return figures;
}

QString figureText(const QLocale& locale, std::optional<double> value, const QString& unit)
{
    if (!value)
        return QStringLiteral("Sin datos");
    // The decimals are chosen from this one value alone.
    return withUnit(numberText(*value, decimalsFor(std::array{*value}), locale), unit);
}

QString figureText(const QLocale& locale, const SummaryFigure& figure)
{
    // A recorded problem takes the place of the value text.
    return figure.problem.isEmpty() ? figureText(locale, figure.value, figure.indicator.unit) : figure.problem;
}

QString largestPartsText(const QLocale& locale, const SummaryFigure& figure)
{
    std::vector<double> values;
    for (const auto& part : figure.largest)
        values.push_back(part.second);
    // One decimal count is shared by all parts, so the listed values line up.
    const int decimals = decimalsFor(values);
    QStringList parts;
    for (const auto& [name, value] : figure.largest)
        parts << name + QLatin1Char(' ') + withUnit(numberText(value, decimals, locale), figure.indicator.unit);
    return parts.join(QStringLiteral("; "));
}
