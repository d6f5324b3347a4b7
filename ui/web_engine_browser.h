#pragma once

#include "ui/browser_widget.h"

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
    void showFailureNote(const QUrl& address, int errorDomain, int errorCode);

    // What a load is: an address (opened by the program or followed in the page), a page the
    // program gave as text, or the note that replaces a failed address.
    enum class LoadKind { None, Address, GivenPage, Note };
    void expect(LoadKind kind);

    QWebEngineView* view_;
    bool pageLoaded_ = false;
    LoadKind expected_ = LoadKind::None; // the kind of the next load to start
    LoadKind current_ = LoadKind::None;
};
