#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// What the program asks of a web view. The window uses a browser engine;
// tests and tools use stand-ins where a browser adds nothing.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void openUrl(const QUrl& address) = 0;
    // Opens the address; while it cannot be loaded, the page localPage makes stands in its place.
    virtual void openUrlOr(const QUrl& address, std::function<QString()> localPage) = 0;
    virtual void openLocalFile(const QString& path) = 0;
    virtual void loadHtml(const QString& html, const QUrl& baseAddress) = 0;
    // Runs a script in the loaded page; false when no page is loaded yet.
    virtual bool runScript(const QString& script) = 0;
};
