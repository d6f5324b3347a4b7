/*
 * Declares the web-engine BrowserWidget; view() exposes the engine view, which is created as the
 * widget's child.
 */
#pragma once

#include "app/browser_widget.h"

class QWebEngineView;

// The window's web view: a browser engine filling the control.
class WebEngineBrowser : public BrowserWidget {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QWidget* parent = nullptr);

    void openUrl(const QUrl& address) override;
    void openLocalFile(const QString& path) override;
    void loadHtml(const QString& html, const QUrl& baseAddress) override;
    bool runScript(const QString& script) override;

    QWebEngineView* view() const { return view_; }

private:
    QWebEngineView* view_;
    // True only after the latest load finished successfully.
    bool pageLoaded_ = false;
};
