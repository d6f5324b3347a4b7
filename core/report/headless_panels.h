#pragma once

#include "core/session/panel_host.h"
#include "core/sheets/sheet_model.h"
#include "core/report/workbook_writer.h"

#include <QSet>
#include <map>

// The data panels without a window: the loader fills the sheets; web pages are
// not shown. Every tab but the fact sheet starts hidden, so a visible tab is one
// this load showed.
class HeadlessPanels : public PanelHost {
public:
    HeadlessPanels(QString programFolder, QString code, QString name);

    QString programFolder() const override { return programFolder_; }
    QString municipalityCode() const override { return code_; }
    QString municipalityName() const override { return name_; }
    // Web pages are not shown without a window.
    QString offlineFactSheetPage(const MunicipalityEntry&, const QUrl&) const override { return {}; }
    void setTabVisible(PanelTab tab, bool visible) override;
    void activateTab(PanelTab) override {}
    void setPdmButtonVisible(bool) override {}
    void setDocuments(const QUrl&, const QUrl&) override {}
    WebView& webView(PanelTab tab) override;
    SheetModel& sheet(PanelTab tab) override;

    bool isTabVisible(PanelTab tab) const { return visibleTabs_.contains(tab); }
    // Throws std::logic_error for a web page's tab.
    const SheetModel& sheet(PanelTab tab) const;

    // The worksheets of a report: the visible sheet tabs in the window's order, named after them.
    QList<WorkbookSheet> reportSheets() const;

private:
    QString programFolder_;
    QString code_;
    QString name_;
    QSet<PanelTab> visibleTabs_{PanelTab::FactSheet};
    std::map<PanelTab, SheetModel> sheets_; // the sheet tabs'
};

