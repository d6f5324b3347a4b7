#include "core/report/headless_panels.h"

#include "core/session/web_view.h"

#include <stdexcept>

namespace {

class NoWebView : public WebView {
public:
    void openUrl(const QUrl&) override {}
    void openUrlOr(const QUrl&, std::function<QString()>) override {}
    void openLocalFile(const QString&) override {}
    void loadHtml(const QString&, const QUrl&) override {}
    bool runScript(const QString&) override { return false; }
};

} // namespace

HeadlessPanels::HeadlessPanels(QString programFolder, QString code, QString name)
    : programFolder_(std::move(programFolder)), code_(std::move(code)), name_(std::move(name))
{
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
    if (tabEntry(tab).kind != TabKind::Sheet)
        throw std::logic_error("not a sheet tab");
    return sheets_[static_cast<std::size_t>(tab)];
}

QList<WorkbookSheet> HeadlessPanels::reportSheets() const
{
    QList<WorkbookSheet> sheets;
    for (const TabEntry& entry : kTabTable) {
        if (entry.kind == TabKind::Sheet && isTabVisible(entry.tab))
            sheets.append({QString::fromUtf8(entry.caption), &sheets_[static_cast<std::size_t>(entry.tab)], entry.gridLines});
    }
    return sheets;
}
