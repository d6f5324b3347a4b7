#pragma once

#include <QString>
#include <QUrl>

// What the program asks of a web view. The window uses a browser engine;
// tests and tools use stand-ins where a browser adds nothing.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void openUrl(const QUrl& address) = 0;
    virtual void openLocalFile(const QString& path) = 0;
    virtual void loadHtml(const QString& html, const QUrl& baseAddress) = 0;
    // Runs a script in the loaded page; false when no page is loaded yet.
    virtual bool runScript(const QString& script) = 0;
};
