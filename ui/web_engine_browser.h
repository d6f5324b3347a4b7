#pragma once

#include "ui/browser_widget.h"

#include <QTimer>

#include <functional>

class QLabel;
class QWebEngineView;

// The window's web view: a browser engine filling the control. The engine's view is made when
// the control is first shown, so a tab never visited costs no page; what the program asked to
// show before then is shown at that moment.
class WebEngineBrowser : public BrowserWidget {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QWidget* parent = nullptr);

    void openUrl(const QUrl& address) override;
    void openUrlOr(const QUrl& address, std::function<QString()> localPage) override;
    void openLocalFile(const QString& path) override;
    void loadHtml(const QString& html, const QUrl& baseAddress) override;
    bool runScript(const QString& script) override;

    // The engine's view, made now if it was not yet.
    QWebEngineView* view();
    bool hasView() const { return view_ != nullptr; }
    // What the last "Reintentar" is doing or did; empty once it is gone.
    QString retryStatus() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeView();
    // Runs the request now when the view exists or the control shows, else keeps it as the one to run.
    void request(std::function<void()> load);
    void showFailureNote(const QUrl& address, int errorDomain, int errorCode);
    void showRetryStatus(const QString& text, bool lasting);

    // What a load is: an address (opened by the program or followed in the page), a page the
    // program gave as text, or the note that replaces a failed address.
    enum class LoadKind { None, Address, GivenPage, Note };
    void expect(LoadKind kind);

    QWebEngineView* view_ = nullptr;
    std::function<void()> pending_; // the last request made before the view
    bool pageLoaded_ = false;
    LoadKind expected_ = LoadKind::None; // the kind of the next load to start
    LoadKind current_ = LoadKind::None;
    std::function<QString()> localPage_; // stands in for the program's last address while it fails
    QLabel* retryStatus_ = nullptr;       // over the page while a retry runs, and its result a moment after
    QTimer retryStatusTimer_;
};
