// A page that cannot be loaded shows the program's Spanish note, never the engine's own error
// page; only addresses on this machine are used.
#include "tests/support/wait_until.h"
#include "ui/web_engine_browser.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Answers every request with one fixed response.
class TinyHttpServer : public QTcpServer {
public:
    // status and body are read at each reply, so a test can change them between loads to switch
    // the answer.
    QByteArray status = "404 Not Found";
    QByteArray body = "<html><body>no</body></html>";

    TinyHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection. Each socket answers its readable data with the full
            // response, closes, and deletes itself once disconnected.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request is discarded, so every path gets the same reply.
                    socket->readAll();
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

QString pageText(QWebEngineView* view)
{
    QString text;
    bool done = false;
    // toPlainText answers asynchronously. waitUntil runs the event loop until the callback sets
    // done, and on timeout a failure is recorded and an empty string returned.
    view->page()->toPlainText([&](const QString& value) {
        text = value;
        done = true;
    });
    if (!waitUntil([&] { return done; }, 10000))
        ADD_FAILURE() << "the page did not answer";
    return text;
}

// Reads the page text again every 100 ms, plus the time each read takes, until it contains
// expected. Gives false once the given time has passed.
bool showsWithin(QWebEngineView* view, const QString& expected, int milliseconds = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        if (pageText(view).contains(expected))
            return true;
        QTest::qWait(100);
    }
    return false;
}

// Clicks the page's first link once the page has one.
void clickFirstLink(QWebEngineView* view)
{
    bool clicked = false;
    QElapsedTimer clock;
    clock.start();
    // The script reports whether a link existed. With none yet, the loop waits 100 ms and asks
    // again for up to 20 s. ASSERT_TRUE inside this void helper ends only the helper, not the
    // calling test.
    while (!clicked && clock.elapsed() < 20000) {
        bool answered = false;
        view->page()->runJavaScript(
            QStringLiteral("(() => { const a = document.querySelector('a'); if (a) a.click(); return !!a; })()"),
            [&](const QVariant& result) {
                clicked = result.toBool();
                answered = true;
            });
        ASSERT_TRUE(waitUntil([&] { return answered; }, 10000)) << "the page did not answer";
        if (!clicked)
            QTest::qWait(100);
    }
    ASSERT_TRUE(clicked);
}

quint16 closedPort()
{
    QTcpServer probe;
    // listen with no port takes any free local port. Once the probe is destroyed, a connection to
    // that port is expected to be refused.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort(); // closed again when the probe goes
}

TEST(WebPanelFailure, EveryKindOfFailureShowsTheSpanishNote)
{
    TinyHttpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTemporaryDir folder;
    // Each case pairs an address with the reason the note must name: a refused connection, a 404
    // from TinyHttpServer, and a file in an empty temporary folder.
    const struct {
        const char* what;
        QUrl address;
        const char* reason;
    } cases[] = {
        {"nothing listening", QUrl(QStringLiteral("http://127.0.0.1:%1/ficha.asp?id=010101").arg(closedPort())),
         "No hay conexión"},
        {"a server error", QUrl(QStringLiteral("http://127.0.0.1:%1/ficha.asp?id=010101").arg(server.serverPort())),
         "El servidor respondió con un error (404)"},
        {"a missing local page", QUrl::fromLocalFile(folder.filePath(QStringLiteral("clima/010101.html"))),
         "no está en la carpeta de datos"},
    };
    for (const auto& c : cases) {
        // A fresh browser for each case, so one case's note cannot satisfy the next.
        WebEngineBrowser browser;
        browser.resize(500, 400);
        browser.show();
        browser.openUrl(c.address);
        EXPECT_TRUE(showsWithin(browser.view(), QStringLiteral("No se pudo mostrar esta página"))) << c.what;
        const QString text = pageText(browser.view());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Reintentar"))) << c.what;
        // The engine's own error wording must be absent, so the note replaces that page rather
        // than sitting beside it.
        EXPECT_FALSE(text.contains(QStringLiteral("can't be reached")) || text.contains(QStringLiteral("ERR_"))) << c.what;
    }
}

TEST(WebPanelFailure, RetryLoadsThePageOnceItAnswers)
{
    TinyHttpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    WebEngineBrowser browser;
    browser.resize(500, 400);
    browser.show();
    browser.openUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/ficha").arg(server.serverPort())));
    // The first load gets the server's default 404, so the note with its retry link is showing.
    ASSERT_TRUE(showsWithin(browser.view(), QStringLiteral("Reintentar")));

    server.status = "200 OK";
    server.body = "<html><body>Ficha de Sucre</body></html>";
    // The note's link is the first on the page. Clicking it loads the same address again, now
    // answered with 200.
    browser.view()->page()->runJavaScript(QStringLiteral("document.querySelector('a').click()"));
    EXPECT_TRUE(showsWithin(browser.view(), QStringLiteral("Ficha de Sucre")));

    // A later failure shows the note again.
    server.status = "500 Internal Server Error";
    // A reload after the server switches to 500 must bring the note back with that status.
    browser.view()->page()->runJavaScript(QStringLiteral("location.reload()"));
    EXPECT_TRUE(showsWithin(browser.view(), QStringLiteral("El servidor respondió con un error (500)")));
}

TEST(WebPanelFailure, TheFactSheetShowsItsLocalPageWhileTheAddressFailsAndRetries)
{
    TinyHttpServer server;
    server.status = "503 Service Unavailable";
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/ficha.asp?id=010101").arg(server.serverPort()));
    WebEngineBrowser browser;
    browser.resize(500, 400);
    browser.show();
    int made = 0;
    // made counts calls to the fallback builder, one for each time the address failed and the
    // local page was shown instead.
    browser.openUrlOr(address, [&] {
        ++made;
        return QStringLiteral("<html><body><h1>Sucre</h1><p>Ficha local</p><a href=\"%1\">Reintentar</a></body></html>")
            .arg(address.toString());
    });
    ASSERT_TRUE(showsWithin(browser.view(), QStringLiteral("Ficha local")));
    // When a local page is given, the short note never appears.
    EXPECT_FALSE(pageText(browser.view()).contains(QStringLiteral("No se pudo mostrar")));

    // "Reintentar" fails again: the local page again; once the site answers, its page.
    EXPECT_TRUE(browser.retryStatus().isEmpty()) << "the program's own load is no retry";
    clickFirstLink(browser.view());
    // A second builder call proves the click reached the address again and failed, rather than
    // just showing the local HTML again.
    ASSERT_TRUE(waitUntil([&] { return made == 2; }, 20000));
    ASSERT_TRUE(showsWithin(browser.view(), QStringLiteral("Ficha local")));
    // After a failed retry, retryStatus reports it with the "Sin respuesta (" wording.
    EXPECT_TRUE(browser.retryStatus().startsWith(QStringLiteral("Sin respuesta ("))) << browser.retryStatus().toStdString();
    server.status = "200 OK";
    server.body = "<html><body>Ficha de Sucre en la red</body></html>";
    clickFirstLink(browser.view());
    EXPECT_TRUE(showsWithin(browser.view(), QStringLiteral("Ficha de Sucre en la red")));
    // Once the site answers, the status clears, because the site's own page is now the result.
    EXPECT_TRUE(waitUntil([&] { return browser.retryStatus().isEmpty(); }, 5000)) << "the page is the result";

    // The next address the program opens without a local page gets the short note.
    server.status = "404 Not Found";
    browser.openUrl(address);
    EXPECT_TRUE(showsWithin(browser.view(), QStringLiteral("No se pudo mostrar esta página")));
    // made stays 2: a plain openUrl uses no fallback builder, even for the same address.
    EXPECT_EQ(made, 2);
}

} // namespace
