/*
 * Lists the twelve table steps in load order. Each step pairs a record file in bases/ with its
 * tab, its row-counter rule, its visibility rule and its writer. tableSteps hands out the list,
 * and tableWriterFor searches it by file name.
 */
#include "core/sheets/table_step.h"

namespace {

// A tab's steps sit together. The first one resets the counter and the rest keep it or add one, so
// their tables stack beneath it on the same sheet.
const TableStep kTableSteps[] = {
    {"agricola.verid", PanelTab::Agricultural, RowCounter::Reset, TabRule::HideThenShow, writeAgriculturalTable},
    {"ganado.verid", PanelTab::Livestock, RowCounter::Reset, TabRule::HideBeforeOpenThenShow, writeHeadCountTable},
    {"carne.verid", PanelTab::Livestock, RowCounter::Keep, TabRule::Show, writeMeatTable},
    {"leche.verid", PanelTab::Livestock, RowCounter::Keep, TabRule::Show, writeMilkTable},
    {"huevo.verid", PanelTab::Livestock, RowCounter::Keep, TabRule::Show, writeEggTable},
    {"cuero.verid", PanelTab::Livestock, RowCounter::Keep, TabRule::Show, writeLeatherTable},
    {"fibra.verid", PanelTab::Livestock, RowCounter::Keep, TabRule::Show, writeFibreTable},
    {"ejecucion.verid", PanelTab::Budget, RowCounter::Reset, TabRule::HideThenShow, writeBudgetTable},
    {"eventos.verid", PanelTab::Risk, RowCounter::Reset, TabRule::HideBeforeOpenThenShow, writeEventsTable},
    {"emergencia.verid", PanelTab::Risk, RowCounter::Keep, TabRule::Leave, writeDecreesTable},
    {"indicadoresriesgo.verid", PanelTab::Risk, RowCounter::AddOne, TabRule::Leave, writeIndicatorsTable},
    {"alcaldes.verid", PanelTab::Contacts, RowCounter::Reset, TabRule::HideThenShow, writeContactsTable},
};

} // namespace

std::span<const TableStep> tableSteps()
{
    return kTableSteps;
}

TableWriter tableWriterFor(const QString& fileName)
{
    // The comparison is exact and case-sensitive, and the first match wins: "ganado.verid" gives
    // writeHeadCountTable, and an unlisted name gives null.
    for (const TableStep& step : kTableSteps)
        if (fileName == QLatin1String(step.fileName))
            return step.write;
    return nullptr;
}
