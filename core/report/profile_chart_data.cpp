#include "core/report/profile_chart_data.h"

#include "core/indicators/indicator_cells.h"
#include "core/report/headless_panels.h"
#include "core/text/number_text.h"

namespace {

BarChart withDecimals(BarChart chart)
{
    std::vector<double> values;
    for (const ChartBar& bar : chart.bars)
        values.push_back(bar.value);
    chart.decimals = decimalsFor(values);
    return chart;
}

// One bar per indicator that the tables show a number for, named as given.
BarChart barsOf(const HeadlessPanels& panels, const QString& title, const QList<std::pair<QString, const char*>>& bars)
{
    BarChart chart{title, {}, {}, 0};
    for (const auto& [label, id] : bars) {
        const Indicator* indicator = catalogueEntry(QString::fromLatin1(id));
        const SheetModel* sheet = indicator ? panels.tableSheet(indicator->fileName) : nullptr;
        const std::optional<double> value = sheet ? indicatorValue(*sheet, *indicator) : std::nullopt;
        if (!value)
            continue;
        chart.unit = indicator->unit;
        chart.bars.append({label, *value});
    }
    return withDecimals(chart);
}

BarChart cropAreas(const HeadlessPanels& panels)
{
    BarChart chart{QStringLiteral("Superficie cultivada por cultivo"), QStringLiteral("ha"), {}, 0};
    const Indicator* crops = catalogueEntry(QStringLiteral("superficie_cultivo"));
    if (const SheetModel* sheet = crops ? panels.tableSheet(crops->fileName) : nullptr)
        for (const auto& [name, area] : templateValues(*sheet, *crops))
            chart.bars.append({name, area});
    return withDecimals(chart);
}

} // namespace

ProfileCharts readProfileCharts(const HeadlessPanels& panels)
{
    ProfileCharts charts;
    charts.crops = cropAreas(panels);
    charts.livestock = barsOf(panels, QStringLiteral("Cabezas de ganado por especie"),
                              {{QStringLiteral("Bovinos"), "cabezas_bovinos"},
                               {QStringLiteral("Ovinos"), "cabezas_ovinos"},
                               {QStringLiteral("Porcinos"), "cabezas_porcinos"},
                               {QStringLiteral("Caprinos"), "cabezas_caprinos"},
                               {QStringLiteral("Llamas"), "cabezas_llamas"},
                               {QStringLiteral("Alpacas"), "cabezas_alpacas"},
                               {QStringLiteral("Equinos"), "cabezas_equinos"},
                               {QStringLiteral("Aves de corral"), "cabezas_aves"}});
    charts.budget = barsOf(panels, QStringLiteral("Presupuesto de gestión del riesgo 2010"),
                           {{QStringLiteral("Vigente"), "presupuesto_riesgo_vigente"},
                            {QStringLiteral("Ejecutado"), "presupuesto_riesgo_ejecutado"},
                            {QStringLiteral("Saldo por ejecutar"), "saldo_riesgo"}});
    charts.events = barsOf(panels, QStringLiteral("Eventos climáticos extremos 2002-2010 por tipo"),
                           {{QStringLiteral("Sequías"), "sequias"},
                            {QStringLiteral("Heladas"), "heladas"},
                            {QStringLiteral("Granizadas"), "granizadas"},
                            {QStringLiteral("Inundaciones"), "inundaciones"},
                            {QStringLiteral("Deslizamientos y riadas"), "deslizamientos"}});
    return charts;
}
