#pragma once

#include <cstddef>
#include <iterator>

// The data tabs, in their order on the page control.
enum class PanelTab { FactSheet, Agricultural, Livestock, Budget, Weather, Risk, Calendar, Contacts };

// What a tab holds: a web page, or a sheet.
enum class TabKind { WebPage, Sheet };

// One data tab as the window, the workbook export and the batch reports know it.
struct TabEntry {
    PanelTab tab;
    const char* objectName;
    const char* caption;
    int image; // index into the window's large image list
    TabKind kind;
    const char* contentName; // the object name of the page's browser or sheet
    bool gridLines = false;  // a sheet that shows, and exports, its grid
};

inline constexpr TabEntry kTabTable[] = {
    {PanelTab::FactSheet, "cxTabSheet1", "Datos Municipales", 4, TabKind::WebPage, "WebBrowser1"},
    {PanelTab::Agricultural, "cxTabSheet2", "Producción Agrícola", 2, TabKind::Sheet, "cxSpreadSheet2"},
    {PanelTab::Livestock, "cxTabSheet3", "Producción Pecuaria", 3, TabKind::Sheet, "cxSpreadSheet3"},
    {PanelTab::Budget, "cxTabSheet4", "Ejecución Presupuestaria", 5, TabKind::Sheet, "cxSpreadSheet4"},
    {PanelTab::Weather, "cxTabSheet5", "El Tiempo de Hoy", 15, TabKind::WebPage, "WebBrowser2"},
    {PanelTab::Risk, "cxTabSheet8", "Gestión del Riesgo Agropecuario", 6, TabKind::Sheet, "cxSpreadSheet1"},
    {PanelTab::Calendar, "cxTabSheet9", "Calendario Agrícola", 14, TabKind::WebPage, "WebBrowser4"},
    {PanelTab::Contacts, "cxTabSheet6", "Contactos Municipales", 7, TabKind::Sheet, "cxSpreadSheet6", true},
};

inline constexpr std::size_t kTabCount = std::size(kTabTable);

constexpr const TabEntry& tabEntry(PanelTab tab)
{
    return kTabTable[static_cast<std::size_t>(tab)];
}

static_assert([] {
    for (std::size_t i = 0; i < kTabCount; ++i)
        if (static_cast<std::size_t>(kTabTable[i].tab) != i)
            return false;
    return true;
}(), "the tab table lists the tabs in PanelTab's order");
