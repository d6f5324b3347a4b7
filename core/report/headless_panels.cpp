/*
 * Implements the panel host without a window. Web views are a shared NoWebView that ignores every
 * call, and each sheet tab gets a SheetModel for the loader to fill. A set records which tabs the
 * load made visible, and reportSheets keeps only those.
 */
#include "core/report/headless_panels.h"

#include "core/report/municipal_report.h"
#include "core/session/web_view.h"

#include <stdexcept>
#include <utility>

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
    // The folder always ends in exactly one added slash.
    if (!programFolder_.endsWith(QLatin1Char('/')))
        programFolder_ += QLatin1Char('/');
    // Every sheet tab gets an empty model up front, so sheet() throws only for tabs of other
    // kinds.
    for (const TabEntry& entry : kTabTable)
        if (entry.kind == TabKind::Sheet)
            sheets_.try_emplace(entry.tab);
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
    // One instance serves every tab; runScript always reports false.
    static NoWebView none;
    return none;
}

SheetModel& HeadlessPanels::sheet(PanelTab tab)
{
    // The cast is sound because *this is non-const here.
    return const_cast<SheetModel&>(std::as_const(*this).sheet(tab));
}

const SheetModel& HeadlessPanels::sheet(PanelTab tab) const
{
    const auto found = sheets_.find(tab);
    if (found == sheets_.end())
        throw std::logic_error("not a sheet tab");
    return found->second;
}

QList<WorkbookSheet> HeadlessPanels::reportSheets() const
{
    // Hidden tabs map to null, which reportSheets leaves out.
    return ::reportSheets([this](PanelTab tab) { return isTabVisible(tab) ? &sheet(tab) : nullptr; });
}
