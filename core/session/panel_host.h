#pragma once

#include "core/sheets/tab_table.h"

#include <QString>
#include <QUrl>

struct MunicipalityEntry;
class SheetModel;
class WebView;

// What the panel loader needs from the window that shows the panels. The main
// window adapts itself to it; tests and tools supply their own.
class PanelHost {
public:
    virtual ~PanelHost() = default;

    virtual QString programFolder() const = 0;    // with a trailing '/'
    virtual QString municipalityCode() const = 0; // the current municipality's
    virtual QString municipalityName() const = 0; // as the selector shows it

    // The page that stands in for the web fact sheet when that cannot be loaded; asked only then.
    virtual QString offlineFactSheetPage(const MunicipalityEntry& municipality, const QUrl& webAddress) const = 0;

    virtual void setTabVisible(PanelTab tab, bool visible) = 0;
    virtual void activateTab(PanelTab tab) = 0;
    virtual void setPdmButtonVisible(bool visible) = 0;
    // What "Ficha INE" and "PDM" open until the next load; empty opens nothing.
    virtual void setDocuments(const QUrl& ineAtlas, const QUrl& pdm) = 0;

    virtual WebView& webView(PanelTab tab) = 0;   // FactSheet, Weather, Calendar
    virtual SheetModel& sheet(PanelTab tab) = 0;  // Agricultural, Livestock, Budget, Risk, Contacts
};
