/*
 * Stands in for the program's panels when nothing is shown on screen: it keeps one SheetModel per
 * sheet tab, remembers which tabs are visible, and gives every caller the same web view, which
 * does nothing. kSheetTabs fixes both the slot of each tab's sheet and the order of the report's
 * sheets, and reportSheets() returns the visible ones in that order.
 */
#include "report/headless_panels.h"

#include "panels/web_view.h"

#include <stdexcept>

namespace {

struct SheetTabPlan {
    PanelTab tab;
    const char* caption;
};

const SheetTabPlan kSheetTabs[] = {
    {PanelTab::Agricultural, "Producción Agrícola"},
    {PanelTab::Livestock, "Producción Pecuaria"},
    {PanelTab::Budget, "Ejecución Presupuestaria"},
    {PanelTab::Risk, "Gestión del Riesgo Agropecuario"},
    {PanelTab::Contacts, "Contactos Municipales"},
};

// Tabs that have no sheet throw logic_error.
std::size_t sheetSlot(PanelTab tab)
{
    for (std::size_t i = 0; i < std::size(kSheetTabs); ++i)
        if (kSheetTabs[i].tab == tab)
            return i;
    throw std::logic_error("not a sheet tab");
}

class NoWebView : public WebView {
public:
    void openUrl(const QUrl&) override {}
    void openLocalFile(const QString&) override {}
    void loadHtml(const QString&, const QUrl&) override {}
    // Scripts never run; callers always get false.
    bool runScript(const QString&) override { return false; }
};

} // namespace

HeadlessPanels::HeadlessPanels(QString programFolder, QString code, QString name, QString cacheFolder,
                               bool mayWriteInProgramFolder)
    : programFolder_(std::move(programFolder)), code_(std::move(code)), name_(std::move(name)),
      cacheFolder_(std::move(cacheFolder)), mayWriteInProgramFolder_(mayWriteInProgramFolder)
{
    // The folder kept always ends in a slash.
    if (!programFolder_.endsWith(QLatin1Char('/')))
        programFolder_ += QLatin1Char('/');
}

void HeadlessPanels::setTabVisible(PanelTab tab, bool visible)
{
    if (visible)
        visibleTabs_.insert(tab);
    else
        visibleTabs_.remove(tab);
}

WebView& HeadlessPanels::webView(PanelTab)
{
    static NoWebView none;
    return none;
}

SheetModel& HeadlessPanels::sheet(PanelTab tab)
{
    return sheets_[sheetSlot(tab)];
}

QList<WorkbookSheet> HeadlessPanels::reportSheets() const
{
    QList<WorkbookSheet> sheets;
    for (const SheetTabPlan& plan : kSheetTabs) {
        if (isTabVisible(plan.tab))
            sheets.append({QString::fromUtf8(plan.caption), &sheets_[sheetSlot(plan.tab)],
                           plan.tab == PanelTab::Contacts});
    }
    return sheets;
}

QString sheetTabCaption(PanelTab tab)
{
    return QString::fromUtf8(kSheetTabs[sheetSlot(tab)].caption);
}
