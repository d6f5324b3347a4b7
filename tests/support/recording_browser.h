#pragma once

#include "ui/browser_widget.h"

#include <QStringList>

// A web view that only remembers what it was asked to show or run.
class RecordingBrowser : public BrowserWidget {
public:
    using BrowserWidget::BrowserWidget;

    void openUrl(const QUrl& address) override { calls << QStringLiteral("url ") + address.toString(); }
    void openUrlOr(const QUrl& address, std::function<QString()> page) override
    {
        openUrl(address);
        localPage = std::move(page);
    }
    void openLocalFile(const QString& path) override { calls << QStringLiteral("file ") + path; }
    void loadHtml(const QString& html, const QUrl&) override
    {
        calls << QStringLiteral("html");
        pageLoaded = !html.isEmpty();
    }
    bool runScript(const QString& script) override
    {
        calls << QStringLiteral("script ") + script;
        return pageLoaded;
    }

    QStringList calls;
    bool pageLoaded = false;
    std::function<QString()> localPage; // the last address's stand-in
};
