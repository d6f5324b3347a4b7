/*
 * Builds the profile's bar charts for one municipality from an IndicatorSet. cropAreas takes one
 * bar per crop from the crop catalogue entry. barsOf takes one bar per listed indicator id that
 * yields a number, with the chart's unit taken from those indicators. withDecimals then picks a
 * single decimal count for all of a chart's bars. Any failure while reading drops bars rather than
 * throwing.
 */
#include "core/report/profile_chart_data.h"

#include "core/indicators/indicator_set.h"
#include "core/text/number_text.h"

namespace {

BarChart withDecimals(BarChart chart)
{
    std::vector<double> values;
    for (const ChartBar& bar : chart.bars)
        values.push_back(bar.value);
    // A single decimal count for the whole chart keeps its written values alike.
    chart.decimals = decimalsFor(values);
    return chart;
}

// One bar per indicator that the data gives a number for, named as given.
BarChart barsOf(IndicatorSet& indicators, const QString& code, const QString& title,
                const QList<std::pair<QString, const char*>>& bars)
{
    // The unit stays empty until some bar gives a value.
    BarChart chart{title, {}, {}, 0};
    for (const auto& [label, id] : bars) {
        const std::optional<Indicator> indicator = indicators.find(QString::fromLatin1(id));
        std::optional<double> value;
        try {
            // An unknown id gives no value, just as a failed read does.
            value = indicator ? indicators.value(*indicator, code) : std::nullopt;
        } catch (const std::exception&) {
            // The cover's figures name a missing field; a chart just leaves its bar out.
        }
        if (!value)
            continue;
        // The indicator is set here, because a value exists only when it was found. The unit is
        // overwritten by each bar with a value, so the last one sets it.
        chart.unit = indicator->unit;
        chart.bars.append({label, *value});
    }
    return withDecimals(chart);
}

BarChart cropAreas(IndicatorSet& indicators, const QString& code)
{
    BarChart chart{QStringLiteral("Superficie cultivada por cultivo"), QStringLiteral("ha"), {}, 0};
    // If itemValues throws partway, bars already appended are kept.
    try {
        // When the crop entry is unknown, the chart keeps its title and unit but has no bars.
        if (const Indicator* crops = catalogueEntry(QStringLiteral("superficie_cultivo")))
            for (const ItemValue& crop : indicators.itemValues(*crops, code))
                chart.bars.append({crop.name, crop.value});
    } catch (const std::exception&) {
        // As barsOf.
    }
    return withDecimals(chart);
}

} // namespace

ProfileCharts readProfileCharts(IndicatorSet& indicators, const QString& code)
{
    ProfileCharts charts;
    charts.crops = cropAreas(indicators, code);
    // The label and id pairs give each bar its printed name; paintBarChart sorts the bars by value
    // later.
    charts.livestock = barsOf(indicators, code, QStringLiteral("Cabezas de ganado por especie"),
                              {{QStringLiteral("Bovinos"), "cabezas_bovinos"},
                               {QStringLiteral("Ovinos"), "cabezas_ovinos"},
                               {QStringLiteral("Porcinos"), "cabezas_porcinos"},
                               {QStringLiteral("Caprinos"), "cabezas_caprinos"},
                               {QStringLiteral("Llamas"), "cabezas_llamas"},
                               {QStringLiteral("Alpacas"), "cabezas_alpacas"},
                               {QStringLiteral("Equinos"), "cabezas_equinos"},
                               {QStringLiteral("Aves de corral"), "cabezas_aves"}});
    charts.budget = barsOf(indicators, code, QStringLiteral("Presupuesto de gestión del riesgo 2010"),
                           {{QStringLiteral("Vigente"), "presupuesto_riesgo_vigente"},
                            {QStringLiteral("Ejecutado"), "presupuesto_riesgo_ejecutado"},
                            {QStringLiteral("Saldo por ejecutar"), "saldo_riesgo"}});
    charts.events = barsOf(indicators, code, QStringLiteral("Eventos climáticos extremos 2002-2010 por tipo"),
                           {{QStringLiteral("Sequías"), "sequias"},
                            {QStringLiteral("Heladas"), "heladas"},
                            {QStringLiteral("Granizadas"), "granizadas"},
                            {QStringLiteral("Inundaciones"), "inundaciones"},
                            {QStringLiteral("Deslizamientos y riadas"), "deslizamientos"}});
    return charts;
}
