/*
 * A browser control whose engine view is made late: requests before it exist are kept, only the
 * last, and run once it is made. Each load is tagged with its kind before it starts, and the
 * page's loading signals read that tag to tell the program's addresses from given pages and from
 * the failure note, so only a failed address is replaced by a Spanish note or the caller's local
 * page. A load started from the note counts as a retry and is reported in a banner over the page.
 */
#include "ui/web_engine_browser.h"

#include "core/pages/load_failure_note.h"

#include <QLabel>
#include <QTime>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

namespace {

// Chromium's code for a load cut short by the next one: not a failure the user should see.
const int kLoadAborted = -3;
const char kRetrying[] = "Intentando cargar la página de %1…";
const char kRetryFailed[] = "Sin respuesta (%1): se sigue mostrando la página sin conexión.";
const int kRetryResultMs = 8000;

} // namespace

WebEngineBrowser::WebEngineBrowser(QWidget* parent) : BrowserWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    retryStatus_ = new QLabel(this);
    retryStatus_->setObjectName(QStringLiteral("EstadoReintento"));
    retryStatus_->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff3cd; color: #3d3000; border: 1px solid #e0c36b; padding: 4px 8px; }"));
    retryStatus_->setAttribute(Qt::WA_TransparentForMouseEvents);
    retryStatus_->hide();
    // A retry's result stays this long and then hides; the "trying" text runs no timer and stays
    // until the load resolves.
    retryStatusTimer_.setSingleShot(true);
    retryStatusTimer_.setInterval(kRetryResultMs);
    connect(&retryStatusTimer_, &QTimer::timeout, retryStatus_, &QWidget::hide);
}

// "Reintentar" says that it is trying, and then how it went, over the page.
void WebEngineBrowser::showRetryStatus(const QString& text, bool lasting)
{
    retryStatus_->setText(text);
    retryStatus_->adjustSize();
    retryStatus_->move(8, 8);
    retryStatus_->show();
    retryStatus_->raise();
    if (lasting)
        retryStatusTimer_.start();
    else
        retryStatusTimer_.stop();
}

QString WebEngineBrowser::retryStatus() const
{
    return retryStatus_->isVisible() ? retryStatus_->text() : QString();
}

QWebEngineView* WebEngineBrowser::view()
{
    if (!view_)
        makeView();
    return view_;
}

void WebEngineBrowser::showEvent(QShowEvent* event)
{
    BrowserWidget::showEvent(event);
    if (!view_)
        makeView();
}

void WebEngineBrowser::makeView()
{
    view_ = new QWebEngineView(this);
    layout()->addWidget(view_);
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // True only after a successful finish; runScript refuses until then, and expect() resets
        // it for each new load.
        pageLoaded_ = ok;
        if (ok)
            emit pageLoaded();
    });
    // The engine's own error page is in English and offers its own reload: a Spanish note takes its place.
    view_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            // A start nobody expected while the note shows came from inside the note, and is
            // announced as a retry of that host.
            const bool followedFromNote = current_ == LoadKind::Note && expected_ == LoadKind::None;
            // Unexpected starts, such as links followed in a page, count as addresses, so their
            // failures get the note too.
            current_ = expected_ == LoadKind::None ? LoadKind::Address : expected_;
            expected_ = LoadKind::None;
            if (followedFromNote)
                showRetryStatus(QString::fromUtf8(kRetrying).arg(info.url().host()), false);
            else if (current_ != LoadKind::Note)
                retryStatus_->hide();
            return;
        }
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && current_ == LoadKind::Address)
            retryStatus_->hide();
        // A failure of a load that another one has already replaced is not shown.
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || current_ != LoadKind::Address
            || expected_ != LoadKind::None || info.errorCode() == kLoadAborted)
            return;
        // A visible banner here means a retry was running; its text becomes the failure with the
        // time, and the timer hides it later.
        if (retryStatus_->isVisible())
            showRetryStatus(QString::fromUtf8(kRetryFailed).arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))),
                            true);
        showFailureNote(info.url(), info.errorDomain(), info.errorCode());
    });
    // The last request made before the view runs now; exchange empties pending_ first, so it runs
    // once.
    if (pending_)
        std::exchange(pending_, nullptr)();
}

void WebEngineBrowser::request(std::function<void()> load)
{
    // A visible control makes its view now rather than waiting; otherwise this request replaces
    // any earlier pending one.
    if (view_ || isVisible()) {
        view();
        load();
    } else {
        pending_ = std::move(load);
    }
}

void WebEngineBrowser::expect(LoadKind kind)
{
    pageLoaded_ = false;
    expected_ = kind;
}

void WebEngineBrowser::showFailureNote(const QUrl& address, int errorDomain, int errorCode)
{
    LoadFailure failure = LoadFailure::Unreachable;
    if (errorDomain == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        failure = LoadFailure::ServerError;
    else if (address.isLocalFile())
        failure = LoadFailure::MissingFile;
    // Marked as a note before setHtml, so the coming start is not read as a retry or as an
    // address.
    expect(LoadKind::Note);
    // A local page given to openUrlOr takes the note's place; either one gets the failed address
    // as its base.
    view_->setHtml(localPage_ ? localPage_() : loadFailureNote(address, failure, errorCode), address);
}

void WebEngineBrowser::openUrl(const QUrl& address)
{
    openUrlOr(address, nullptr);
}

void WebEngineBrowser::openUrlOr(const QUrl& address, std::function<QString()> localPage)
{
    request([this, address, localPage = std::move(localPage)] {
        // Stored with each request, so a later openUrl, which passes null, or a loadHtml clears an
        // earlier local page.
        localPage_ = localPage;
        expect(LoadKind::Address);
        view_->setUrl(address);
    });
}

void WebEngineBrowser::openLocalFile(const QString& path)
{
    openUrl(QUrl::fromLocalFile(path));
}

void WebEngineBrowser::loadHtml(const QString& html, const QUrl& baseAddress)
{
    request([this, html, baseAddress] {
        localPage_ = nullptr;
        expect(LoadKind::GivenPage);
        view_->setHtml(html, baseAddress);
    });
}

bool WebEngineBrowser::runScript(const QString& script)
{
    if (!pageLoaded_)
        return false;
    view_->page()->runJavaScript(script);
    return true;
}
