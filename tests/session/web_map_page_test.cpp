/*
 * Loads the map page's HTML into a real web engine browser and checks it through JavaScript: the
 * globals `L` and `map` exist, each `gotoLatLngCall` adds its own marker and centres the map, and
 * the attribution text is present. A second test checks that the call string uses a decimal point
 * and four decimals whatever the default locale.
 */
#include "tests/support/wait_until.h"
#include "ui/web_engine_browser.h"
#include "ui/web_map_page.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <clocale>

namespace {

// `runJavaScript` answers asynchronously, so the callback stores the value and `waitUntil` polls
// with a limit of 10000. On timeout a failure is recorded and an empty `QVariant` is returned, so
// the test goes on.
QVariant evaluate(QWebEngineView* view, const QString& script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!waitUntil([&] { return done; }, 10000))
        ADD_FAILURE() << "the page did not answer";
    return result;
}

TEST(WebMapPage, LoadsOfflineAndMarksEachCall)
{
    WebEngineBrowser browser;
    browser.resize(400, 300);
    browser.show();
    QSignalSpy loaded(browser.view(), &QWebEngineView::loadFinished);
    browser.loadHtml(webMapPage(), webMapBaseAddress());
    ASSERT_TRUE(loaded.wait(30000));
    // The first argument of `loadFinished` is the success flag.
    ASSERT_TRUE(loaded.first().first().toBool());

    EXPECT_EQ(evaluate(browser.view(), "typeof L + ' ' + typeof map").toString(), "object object");
    ASSERT_TRUE(browser.runScript(gotoLatLngCall(-16.5, -68.14)));
    // The same call twice must leave two markers; a repeat does not replace the first.
    ASSERT_TRUE(browser.runScript(gotoLatLngCall(-16.5, -68.14)));
    EXPECT_EQ(evaluate(browser.view(), "markersArray.length").toInt(), 2);
    EXPECT_EQ(evaluate(browser.view(), "markersArray[0].options.title").toString(), "-16.5,-68.14 (-16.5,-68.14)");
    const QVariantList marked = evaluate(browser.view(), "[markersArray[1].getLatLng().lat, markersArray[1].getLatLng().lng]").toList();
    EXPECT_DOUBLE_EQ(marked.value(0).toDouble(), -16.5);
    EXPECT_DOUBLE_EQ(marked.value(1).toDouble(), -68.14);
    const QVariantList centre = evaluate(browser.view(), "[map.getCenter().lat, map.getCenter().lng]").toList();
    // The centre is allowed 0.05 of slack rather than an exact match.
    EXPECT_NEAR(centre.value(0).toDouble(), -16.5, 0.05);
    EXPECT_NEAR(centre.value(1).toDouble(), -68.14, 0.05);
    EXPECT_TRUE(evaluate(browser.view(), "document.body.innerText.indexOf('OpenStreetMap contributors') >= 0").toBool());
}

TEST(WebMap, CallUsesAPointWhateverTheLocale)
{
    for (const char* locale : {"C", "es_BO"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        std::setlocale(LC_ALL, locale); // may be missing on the machine; Qt's locale is the one that counts
        EXPECT_EQ(gotoLatLngCall(-16.5, -68.14), "GotoLatLng(-16.5000,-68.1400)") << locale;
    }
    // Restores the C locale so later tests are not affected.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    // -9.87654 rounds to -9.8765, and -65.1 is padded to -65.1000.
    EXPECT_EQ(gotoLatLngCall(-9.87654, -65.1), "GotoLatLng(-9.8765,-65.1000)");
}

} // namespace
