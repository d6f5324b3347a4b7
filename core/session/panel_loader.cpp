/*
 * Fills the panels for the host's current municipality in two phases, the web panels and documents
 * first and then the table steps, and last brings the fact sheet tab to the front. Every path,
 * address and page is built from the municipality code and the host's program folder. Tab
 * visibility follows what exists on disk and what the record data holds. row_ carries the next
 * sheet row from one table step to the next.
 */
#include "core/session/panel_loader.h"

#include "core/map/municipality_directory.h"
#include "core/session/calendar_page.h"
#include "core/records/municipality_code.h"
#include "core/records/record_file.h"
#include "core/records/record_index.h"
#include "core/sheets/table_step.h"
#include "core/sheets/text_fit.h"
#include "core/session/web_addresses.h"
#include "core/session/web_view.h"

#include <QFileInfo>

namespace {

const char kFactSheetPath[] = "ficha.asp?id=";
const char kAtlasPath[] = "pdf/AtlasMunicipal/";
const char kBlankPage[] = "about:blank";

bool fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace

void PanelLoader::run()
{
    try {
        // A throw skips all remaining steps, including the final tab activation.
        load();
    } catch (...) {
        // A failing step ends the load without a message; what it did stays.
    }
}

void PanelLoader::load()
{
    const QString code = host_.municipalityCode();
    loadWebPanels(code);
    runTableSteps(code);
    host_.activateTab(PanelTab::FactSheet);
}

void PanelLoader::loadWebPanels(const QString& code)
{
    // The code comes from the map's data: anything but six digits builds no
    // path, address or page, as if the municipality had none.
    if (!isSafeMunicipalityCode(code)) {
        // An unsafe code blanks the fact sheet, clears both documents and hides the PDM button and
        // the weather and calendar tabs; the table steps still run.
        host_.webView(PanelTab::FactSheet).openUrl(QUrl(QString::fromLatin1(kBlankPage)));
        host_.setDocuments({}, {});
        host_.setPdmButtonVisible(false);
        host_.setTabVisible(PanelTab::Weather, false);
        host_.setTabVisible(PanelTab::Calendar, false);
        return;
    }

    const QString folder = host_.programFolder();
    const QUrl factSheet(QString::fromLatin1(web_addresses::kFactSheetSite) + QString::fromLatin1(kFactSheetPath) + code);
    const MunicipalityEntry municipality{code, host_.municipalityName(), {}};
    const PanelHost& host = host_;
    // The fallback page is built only when the web page cannot be loaded; the lambda copies the
    // entry and address and refers to the host.
    host_.webView(PanelTab::FactSheet).openUrlOr(factSheet, [&host, municipality, factSheet] {
        return host.offlineFactSheetPage(municipality, factSheet);
    });

    const QString weatherPage = folder + QStringLiteral("clima/") + code + QStringLiteral(".html");
    const QString calendarImage = folder + QStringLiteral("calendarios/") + code + QStringLiteral(".png");
    const QUrl ineAtlas(QString::fromLatin1(web_addresses::kStatisticsInstituteSite) + QString::fromLatin1(kAtlasPath) +
                        code + QStringLiteral(".pdf"));
    const QString pdmDocument = folder + QStringLiteral("pdms/") + code + QStringLiteral(".pdf");
    host_.setDocuments(ineAtlas, QUrl::fromLocalFile(pdmDocument));

    host_.setPdmButtonVisible(fileExists(pdmDocument));

    if (fileExists(weatherPage)) {
        host_.setTabVisible(PanelTab::Weather, true);
        host_.webView(PanelTab::Weather).openLocalFile(weatherPage);
    } else {
        host_.setTabVisible(PanelTab::Weather, false);
    }

    if (fileExists(calendarImage)) {
        host_.setTabVisible(PanelTab::Calendar, true);
        // The calendar folder is the base address, so the image's bare file name in the page
        // resolves there.
        host_.webView(PanelTab::Calendar)
            .loadHtml(calendar_page::html(calendarImage), QUrl::fromLocalFile(folder + QStringLiteral("calendarios/")));
    } else {
        host_.setTabVisible(PanelTab::Calendar, false);
    }
}

void PanelLoader::runTableSteps(const QString& code)
{
    const QString folder = host_.programFolder() + QStringLiteral("bases/");
    const QString name = host_.municipalityName();
    // A Reset step sets row_ to 1 and an AddOne step adds one to where the previous step left it;
    // the counter moves even when the step's file is missing.
    for (const TableStep& step : tableSteps()) {
        if (step.counter == RowCounter::Reset)
            row_ = 1;
        else if (step.counter == RowCounter::AddOne)
            row_ += 1;

        const QString path = folder + QString::fromLatin1(step.fileName);
        if (!fileExists(path))
            continue;
        // HideBeforeOpenThenShow hides the tab before the file is opened, HideThenShow only after;
        // both show it again only once the municipality's record is found, so a municipality
        // without one leaves the tab hidden.
        if (step.tabRule == TabRule::HideBeforeOpenThenShow)
            host_.setTabVisible(step.tab, false);
        RecordFile file(path);
        if (step.tabRule == TabRule::HideThenShow)
            host_.setTabVisible(step.tab, false);
        const std::optional<int> municipality = sharedRecordIndexes().findMunicipalityRecord(file, code);
        if (!municipality)
            continue;
        if (step.tabRule != TabRule::Leave)
            host_.setTabVisible(step.tab, true);
        SheetModel& sheet = host_.sheet(step.tab);
        // A table's rows run from below the one before it to its last written row: writers
        // leave the counter on their last row or just past it, and some start with a gap.
        const int previousLast = step.counter == RowCounter::Reset ? 0 : sheet.lastUsedRow();
        TableContext context{sheet, file, *municipality, name, row_};
        step.write(context);
        fitSheetTexts(sheet);
        sheet.noteTable(QString::fromLatin1(step.fileName), previousLast + 1, sheet.lastUsedRow());
    }
}
