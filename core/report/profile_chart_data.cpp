#include "core/report/profile_chart_data.h"

#include "core/indicators/indicator_cells.h"
#include "core/report/headless_panels.h"

#include <cmath>

namespace {

const Indicator* catalogueEntry(const QString& id)
{
    for (const Indicator& indicator : indicatorCatalogue())
        if (indicator.id == id)
            return &indicator;
    return nullptr;
}

PanelTab tabShowing(const Indicator& indicator)
{
    for (const TabEntry& entry : kTabTable)
        if (QString::fromUtf8(entry.caption) == indicator.tab)
            return entry.tab;
    return PanelTab::FactSheet;
}

// One bar per indicator that the tables show a number for, named as given.
BarChart barsOf(HeadlessPanels& panels, const QString& title, const QList<std::pair<QString, const char*>>& bars)
{
    BarChart chart{title, {}, {}, 0};
    for (const auto& [label, id] : bars) {
        const Indicator* indicator = catalogueEntry(QString::fromLatin1(id));
        if (!indicator || !panels.isTabVisible(tabShowing(*indicator)))
            continue;
        const SheetModel& sheet = panels.sheet(tabShowing(*indicator));
        const std::optional<CellRef> cell = indicatorCell(sheet, *indicator);
        if (!cell || sheet.value(*cell).kind != CellValue::Kind::Number)
            continue;
        chart.unit = indicator->unit;
        chart.bars.append({label, sheet.value(*cell).number});
        if (sheet.value(*cell).number != std::floor(sheet.value(*cell).number))
            chart.decimals = 2;
    }
    return chart;
}

BarChart cropAreas(HeadlessPanels& panels)
{
    const Indicator* crops = catalogueEntry(QStringLiteral("superficie_cultivo"));
    BarChart chart{QStringLiteral("Superficie cultivada por cultivo"), QStringLiteral("ha"), {}, 0};
    if (!crops || !panels.isTabVisible(PanelTab::Agricultural))
        return chart;
    const SheetModel& sheet = panels.sheet(PanelTab::Agricultural);
    const QString prefix = crops->label.chopped(1);
    const auto rows = sheet.tableRows(crops->fileName);
    for (const CellRef& cell : sheet.usedCells()) {
        if (cell.column != 1 || !sheet.text(cell).startsWith(prefix) || (rows && (cell.row < rows->first || cell.row > rows->second)))
            continue;
        const CellValue area = sheet.value({crops->column, cell.row});
        if (area.kind == CellValue::Kind::Number && area.number > 0)
            chart.bars.append({sheet.text(cell).mid(prefix.size()).trimmed(), area.number});
    }
    return chart;
}

} // namespace

ProfileCharts readProfileCharts(HeadlessPanels& panels)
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
