/*
 * Provides test doubles for the panel loader. NotingWebView logs each request as a line of text.
 * FakePanelHost is a PanelHost that owns eight sheet models and a map of those views, and records
 * each visibility, activation and document call. ProgramFolder is a temporary program folder with
 * the four data subfolders, and expectWebPanelsBlank checks the web result of a load that had
 * nothing to build from. Tests set the host's folder, code and name, call load() to run a
 * PanelLoader against the host, then read its sheets, views and recorded fields.
 */
#pragma once

#include "core/pages/offline_fact_sheet.h"
#include "core/session/panel_host.h"
#include "core/session/panel_loader.h"
#include "core/sheets/sheet_model.h"
#include "core/session/web_view.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <optional>

// A web view that notes what it was asked to show.
class NotingWebView : public WebView {
public:
    void openUrl(const QUrl& address) override { calls << QStringLiteral("url ") + address.toString(); }
    // Logs the online address like a plain openUrl and keeps the fallback page builder, so tests
    // can call it later to check the page offered when the address fails.
    void openUrlOr(const QUrl& address, std::function<QString()> page) override
    {
        openUrl(address);
        localPage = std::move(page);
    }
    void openLocalFile(const QString& path) override { calls << QStringLiteral("file ") + path; }
    void loadHtml(const QString& html, const QUrl& baseAddress) override
    {
        calls << QStringLiteral("html ") + baseAddress.toString();
        lastHtml = html;
    }
    // Scripts never run in the fake; it always reports failure.
    bool runScript(const QString&) override { return false; }
    QStringList calls;
    std::function<QString()> localPage; // the last address's stand-in
    QString lastHtml;
};

// The window, as the loader sees it: tabs whose visibility is noted (nothing
// noted means untouched), sheets, web views and the document addresses.
class FakePanelHost : public PanelHost {
public:
    // Fixes each sheet's locale so displayed numbers such as "1,026" do not depend on the machine
    // running the tests.
    FakePanelHost()
    {
        for (SheetModel& sheet : sheets_)
            sheet.setLocale(QLocale::c());
    }

    QString programFolder() const override { return folder; }
    QString municipalityCode() const override { return code; }
    QString municipalityName() const override { return name; }
    // Builds the offline fact sheet from the host's real folder, so tests can check its content
    // against the files they wrote.
    QString offlineFactSheetPage(const MunicipalityEntry& municipality, const QUrl& webAddress) const override
    {
        return ::offlineFactSheetPage(gatherOfflineFactSheet(folder, municipality, webAddress), QLocale::c());
    }

    // The map keeps only the last state per tab, while events keeps every call in order, so a test
    // can see a hide that a later show undid.
    void setTabVisible(PanelTab tab, bool visible) override
    {
        visibility[tab] = visible;
        events << QStringLiteral("%1 tab %2").arg(visible ? "show" : "hide").arg(int(tab));
    }
    void activateTab(PanelTab tab) override { activated = tab; }
    void setPdmButtonVisible(bool visible) override { pdmButtonVisible = visible; }
    void setDocuments(const QUrl& ineAtlas, const QUrl& pdm) override
    {
        ineAtlasAddress = ineAtlas;
        pdmDocument = pdm;
    }
    WebView& webView(PanelTab tab) override { return views_[tab]; }
    // Indexes the array by the enum's integer value, so every PanelTab must lie in 0 to 7.
    SheetModel& sheet(PanelTab tab) override { return sheets_[int(tab)]; }

    void load() { PanelLoader(*this).run(); }
    NotingWebView& view(PanelTab tab) { return views_[tab]; }
    // nullopt means the loader never called setTabVisible for the tab.
    std::optional<bool> visible(PanelTab tab) const
    {
        const auto found = visibility.find(tab);
        return found == visibility.end() ? std::nullopt : std::optional<bool>(found->second);
    }

    // A folder path that does not exist, so a host that is never given a folder finds no data
    // files.
    QString folder = QStringLiteral("/nonexistent/");
    // The default code matches the "010101" keys written by the fixtures.
    QString code = QStringLiteral("010101");
    QString name = QStringLiteral("Sucre");
    std::map<PanelTab, bool> visibility;
    QStringList events;
    std::optional<PanelTab> activated;
    std::optional<bool> pdmButtonVisible;
    QUrl ineAtlasAddress;
    QUrl pdmDocument;

private:
    SheetModel sheets_[8];
    std::map<PanelTab, NotingWebView> views_;
};

// A program folder in a temporary directory, with its data subfolders.
class ProgramFolder {
public:
    // Creates the four data subfolders, so writing a fixture file never fails for a missing
    // directory.
    ProgramFolder()
    {
        for (const char* sub : {"bases", "clima", "calendarios", "pdms"})
            QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
    }
    // Ends with a slash so file() can join a relative path by plain concatenation.
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    QString file(const QString& relative) const { return path() + relative; }
    // Creates an empty file, or ends the test run at once if it cannot be written.
    void touch(const QString& relative) const
    {
        QFile f(file(relative));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(relative));
    }

private:
    // Removed with all its contents when the ProgramFolder is destroyed.
    QTemporaryDir dir_;
};

// What a load leaves when the code may build nothing: the fact sheet blanked, no weather or
// calendar page, no documents, and "Datos Municipales" brought to the front at the end.
inline void expectWebPanelsBlank(FakePanelHost& host)
{
    // Exactly one fact sheet call, the blank page, and no weather or calendar request at all.
    EXPECT_EQ(host.view(PanelTab::FactSheet).calls, QStringList{"url about:blank"});
    EXPECT_TRUE(host.view(PanelTab::Weather).calls.isEmpty());
    EXPECT_TRUE(host.view(PanelTab::Calendar).calls.isEmpty());
    EXPECT_EQ(host.visible(PanelTab::Weather), false);
    EXPECT_EQ(host.visible(PanelTab::Calendar), false);
    EXPECT_EQ(host.pdmButtonVisible, false);
    EXPECT_TRUE(host.ineAtlasAddress.isEmpty());
    EXPECT_TRUE(host.pdmDocument.isEmpty());
    EXPECT_EQ(host.activated, PanelTab::FactSheet);
}
