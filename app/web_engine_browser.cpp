/*
 * Puts a web engine view in a margin-free layout and tracks whether the current page finished
 * loading successfully. Each URL or HTML load clears the flag, loadFinished sets it, and runScript
 * runs JavaScript only while it is set, returning false otherwise.
 */
#include "app/web_engine_browser.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebEngineBrowser::WebEngineBrowser(QWidget* parent) : BrowserWidget(parent), view_(new QWebEngineView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) { pageLoaded_ = ok; });
}

void WebEngineBrowser::openUrl(const QUrl& address)
{
    pageLoaded_ = false;
    view_->setUrl(address);
}

void WebEngineBrowser::openLocalFile(const QString& path)
{
    openUrl(QUrl::fromLocalFile(path));
}

void WebEngineBrowser::loadHtml(const QString& html, const QUrl& baseAddress)
{
    pageLoaded_ = false;
    view_->setHtml(html, baseAddress);
}

bool WebEngineBrowser::runScript(const QString& script)
{
    if (!pageLoaded_)
        return false;
    view_->page()->runJavaScript(script);
    return true;
}
