/*
 * Checks the main window and its parts against a test platform: object names, the start state of
 * the data tabs, the order of the municipality selector, map and splitter sizing, matching typed
 * names, Spanish dialog strings, the wrapping tab bar, zoom keys, the dedication shortcut, offline
 * behaviour, the sample-data mark, browser engine environment variables, artwork pixel ratios and
 * the about dialog. Each test builds its own window through makeWindow, so windows share no state
 * between tests. Modal windows opened by a handler are closed by a ModalWatcher created before the
 * step that opens them. The sample data folder comes from the RUVEL_SAMPLE_PROGRAM_FOLDER
 * definition.
 */
#include "tests/support/wait_until.h"
#include "core/map/municipality_directory.h"
#include "ui/about_dialog.h"
#include "ui/artwork.h"
#include "ui/browser_engine_setup.h"
#include "ui/main_window.h"
#include "ui/map_control.h"
#include "ui/name_completer.h"
#include "ui/spanish_translations.h"
#include "ui/wrapping_tab_bar.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watcher.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QDir>
#include <QSet>

namespace {

// By default the platform's probe reports a working connection.
std::unique_ptr<MainWindow> makeWindow(Platform platform = fakePlatform())
{
    return std::make_unique<MainWindow>(std::move(platform));
}

// The names in the sample folder's directory, in the order read; this is the reference set for the
// selector and the name matcher.
QStringList sampleNames()
{
    QStringList names;
    for (const MunicipalityEntry& municipality : readMunicipalityDirectory(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER)))
        names << municipality.name;
    return names;
}

// findChild searches all descendants, so each name only has to exist somewhere below the window.
TEST(MainWindow, ComponentsCarryTheirNames)
{
    auto window = makeWindow();
    EXPECT_EQ(window->objectName(), "Base");
    EXPECT_EQ(window->windowTitle(), "Ruvel 2012 - Tamboral");
    const char* names[] = {"dxRibbon1", "dxBarLargeButton1", "Panel1", "Panel2", "Label2", "cxComboBox1",
                           "cxButton12", "cxButton8", "cxButton9", "Map1", "WebBrowser3", "cxTrackBar1",
                           "cxButton1", "cxButton2", "cxButton3", "cxButton4", "cxButton5", "cxButton6",
                           "cxButton7", "Panel5", "Label1", "cxButton13", "cxButton14", "cxSplitter1",
                           "Panel3", "cxPageControl1", "cxTabSheet1", "cxTabSheet2", "cxTabSheet3",
                           "cxTabSheet4", "cxTabSheet5", "cxTabSheet6", "cxTabSheet8", "cxTabSheet9",
                           "WebBrowser1", "WebBrowser2", "WebBrowser4", "cxSpreadSheet1",
                           "cxSpreadSheet2", "cxSpreadSheet3", "cxSpreadSheet4", "cxSpreadSheet6",
                           "PopupMenu1", "Copiar1"};
    for (const char* name : names)
        EXPECT_NE(window->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

// At start only the first tab is visible, yet all eight keep their captions in index order, hidden
// ones included. isVisibleTo is measured against the window, so these checks hold without showing
// it.
TEST(MainWindow, StartsWithOnlyTheFirstTabInItsStartState)
{
    auto window = makeWindow();
    EXPECT_EQ(window->tabCaption(window->dataTabs()->tabPage(PanelTab::FactSheet)), "  Video Tutorial   ");
    EXPECT_EQ(window->tabImage(window->dataTabs()->tabPage(PanelTab::FactSheet)), 16);
    EXPECT_TRUE(window->isTabSheetVisible(window->dataTabs()->tabPage(PanelTab::FactSheet)));
    for (QWidget* tab : {window->dataTabs()->tabPage(PanelTab::Agricultural), window->dataTabs()->tabPage(PanelTab::Livestock),
             window->dataTabs()->tabPage(PanelTab::Budget), window->dataTabs()->tabPage(PanelTab::Weather), window->dataTabs()->tabPage(PanelTab::Contacts),
             window->dataTabs()->tabPage(PanelTab::Risk), window->dataTabs()->tabPage(PanelTab::Calendar)})
        EXPECT_FALSE(window->isTabSheetVisible(tab)) << tab->objectName().toStdString();

    const QStringList captions = {"  Video Tutorial   ",       "Producción Agrícola", "Producción Pecuaria",
                                  "Ejecución Presupuestaria",   "El Tiempo de Hoy",
                                  "Gestión del Riesgo Agropecuario", "Calendario Agrícola",
                                  "Contactos Municipales"};
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(window->dataTabs()->tabWidget->tabText(i), captions[i]);
    EXPECT_EQ(window->dataTabs()->tabIcons.size(), 17);
    EXPECT_FALSE(window->mapPanel()->fichaIneButton->isVisibleTo(window.get()));
    EXPECT_FALSE(window->mapPanel()->pdmButton->isVisibleTo(window.get()));
}

// The selector lists the data folder's own municipalities, in the order of a Spanish dictionary.
TEST(MainWindow, SelectorListsTheMapsMunicipalitiesAlphabetically)
{
    auto window = makeWindow();
    QComboBox* selector = window->mapPanel()->municipalitySelector;
    // The selector is filled only by buildMap, not by the constructor.
    EXPECT_EQ(selector->count(), 0) << "no names before the map is read";
    window->setProgramFolder(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER));
    ASSERT_TRUE(window->mapPanel()->buildMap(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER) + QStringLiteral("/bases")));

    QStringList listed;
    for (int i = 0; i < selector->count(); ++i)
        listed << selector->itemText(i);
    QStringList layer = sampleNames();
    ASSERT_EQ(listed.size(), 337);
    // Comparing as sets shows that the listed names are exactly the directory's, whatever their
    // order.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(layer.begin(), layer.end()));
    EXPECT_EQ(listed.first(), "Acasio");
    EXPECT_EQ(listed.last(), "Zudañez");
    // Each pair must appear in this order: accents are ignored, so "Belén" sorts by its plain
    // letters before "Bella".
    const std::pair<const char*, const char*> inOrder[] = {
        {"Belén de Urmiri", "Bella Flor"},    // an accent does not count
        {"Toco", "Todos Santos"},
        {"San Javier (Beni)", "San Javier (Santa Cruz)"},
        {"Caiza \"D\"", "Camargo"},
    };
    for (const auto& [before, after] : inOrder)
        EXPECT_LT(listed.indexOf(QString::fromUtf8(before)), listed.indexOf(QString::fromUtf8(after))) << before;
    EXPECT_TRUE(selector->isEditable());
    EXPECT_EQ(selector->toolTip(), "Buscar Municipio");
}

// Asking the splitter for 100 pixels on the map side is clamped up to 510.
TEST(MainWindow, MapPanelCannotBeNarrowedBelow510)
{
    auto window = makeWindow();
    window->resize(1239, 617);
    window->show();
    window->splitter->setSizes({100, 1100});
    EXPECT_EQ(window->splitter->sizes().first(), 510);
    EXPECT_EQ(window->splitter->handleWidth(), 8);
}

// Waits until the window is exposed and then until the new width is applied, so that the layout
// has run before the map's width is measured.
TEST(MainWindow, TheMapGrowsWithTheWindow)
{
    auto window = makeWindow();
    window->resize(1239, 617);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const int before = window->mapPanel()->mapView->width();
    window->resize(1839, 900);
    ASSERT_TRUE(waitUntil([&] { return window->width() == 1839; }, 2000));
    EXPECT_GT(window->mapPanel()->mapView->width(), before + 200);
}

// foldForSearch is applied to both the name and the typed text, ignoring case and accents, so
// "senora" finds "Señora"; "potosy" does not match because y does not fold to i.
TEST(NameCompleter, FoldsCaseAndAccents)
{
    const struct {
        const char* typed;
        const char* name;
        bool matches;
    } cases[] = {
        {"potosi", "Potosí", true},   {"POTOSÍ", "Potosí", true},     {"señora", "Nuestra Señora de La Paz", true},
        {"senora", "Nuestra Señora de La Paz", true}, {"paz", "Nuestra Señora de La Paz", true},
        {"potosy", "Potosí", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldForSearch(QString::fromUtf8(c.name)).contains(foldForSearch(QString::fromUtf8(c.typed))),
                  c.matches)
            << c.typed << " / " << c.name;
}

// From these cases: an unchanged name is Exact; a name equal once folded and trimmed is Folded,
// and it wins over longer names that contain it. Typed words found as whole words in one name,
// with extra spaces ignored, give WholeWords. A text held by several names, or by one name but not
// at word boundaries, is Ambiguous, and text found nowhere or only blanks is Unknown.
TEST(NameCompleter, ConfirmedTextNamesOneListNameOrNone)
{
    const QStringList names = sampleNames();
    const struct {
        const char* typed;
        TypedNameMatch::Kind kind;
        const char* name;
    } cases[] = {
        {"Potosí", TypedNameMatch::Exact, "Potosí"},
        {"potosi", TypedNameMatch::Folded, "Potosí"},
        {"COBIJA ", TypedNameMatch::Folded, "Cobija"},
        {"san ignacio de velasco", TypedNameMatch::Folded, "San Ignacio de Velasco"},
        {"san ignacio", TypedNameMatch::Folded, "San Ignacio"}, // a whole name wins over longer ones containing it
        {"caiza \"d\"", TypedNameMatch::Folded, "Caiza \"D\""},
        {"la paz", TypedNameMatch::WholeWords, "Nuestra Señora de La Paz"},
        {"  LA  PAZ ", TypedNameMatch::WholeWords, "Nuestra Señora de La Paz"},
        {"a paz", TypedNameMatch::Ambiguous, ""}, // one name holds it, but not as words
        {"villa", TypedNameMatch::Ambiguous, ""},
        {"san", TypedNameMatch::Ambiguous, ""},
        {"cobij", TypedNameMatch::Ambiguous, ""},
        {"Ciudad Perdida", TypedNameMatch::Unknown, ""},
        {"   ", TypedNameMatch::Unknown, ""},
    };
    for (const auto& c : cases) {
        const TypedNameMatch match = matchTypedName(names, QString::fromUtf8(c.typed));
        EXPECT_EQ(match.kind, c.kind) << c.typed;
        EXPECT_EQ(match.name, QString::fromUtf8(c.name)) << c.typed;
    }
}

// After installation, Qt's own platform-theme and file dialog strings translate to Spanish.
TEST(MainWindow, StandardDialogsSpeakSpanish)
{
    EXPECT_EQ(installSpanishTranslations(*QCoreApplication::instance()), 2);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), "Guardar");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Ver en:");
}

// With every tab shown and the window at 1600 and then 900 pixels wide, each visible tab must lie
// inside the bar, the bar must reach the lowest tab, and the tabs must take at least two rows.
TEST(MainWindow, TabsWrapSoEveryShownTabFits)
{
    auto window = makeWindow();
    window->resize(1600, 900);
    window->show();
    for (QWidget* tab : {window->dataTabs()->tabPage(PanelTab::Agricultural), window->dataTabs()->tabPage(PanelTab::Livestock),
             window->dataTabs()->tabPage(PanelTab::Budget), window->dataTabs()->tabPage(PanelTab::Weather), window->dataTabs()->tabPage(PanelTab::Contacts),
             window->dataTabs()->tabPage(PanelTab::Risk), window->dataTabs()->tabPage(PanelTab::Calendar)})
        window->setTabSheetVisible(tab, true);
    auto* bar = static_cast<WrappingTabBar*>(window->dataTabs()->tabWidget->tabBar());
    for (int width : {1600, 900}) {
        window->resize(width, 900);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QList<QRect> rects = bar->tabRects(bar->width());
        int bottom = 0;
        for (int i = 0; i < window->dataTabs()->tabWidget->count(); ++i) {
            if (!window->dataTabs()->tabWidget->isTabVisible(i))
                continue;
            EXPECT_TRUE(bar->rect().contains(rects[i])) << "tab " << i << " at width " << width;
            bottom = std::max(bottom, rects[i].bottom());
        }
        EXPECT_GE(bar->height(), bottom + 1) << width;
        EXPECT_GE(bar->rowCount(), 2) << width;
    }
    // Tabs keep their order: a click on a tab's place shows that tab.
    const QRect calendar
        = bar->wrappedTabRect(window->dataTabs()->tabWidget->indexOf(window->dataTabs()->tabPage(PanelTab::Calendar)));
    QTest::mouseClick(bar, Qt::LeftButton, {}, calendar.center());
    EXPECT_EQ(window->dataTabs()->tabWidget->currentWidget(), window->dataTabs()->tabPage(PanelTab::Calendar));
}

// The places are first laid out with all tabs shown. Then, for each hiding pattern, hidden tabs
// get a null rectangle, every other tab keeps its place, and the bar's height stays the same.
TEST(MainWindow, TabsKeepTheirPlacesWhenOthersHideOrShow)
{
    auto window = makeWindow();
    window->resize(1000, 800);
    window->show();
    QTabWidget* pages = window->dataTabs()->tabWidget;
    auto* bar = static_cast<WrappingTabBar*>(pages->tabBar());
    for (int i = 0; i < pages->count(); ++i)
        pages->setTabVisible(i, true);
    QCoreApplication::processEvents();
    const QList<QRect> allShown = bar->tabRects(bar->width());
    const int barHeight = bar->sizeHint().height();
    // The hiding patterns of a municipality without livestock, of one without a calendar, and offline.
    for (const QList<QWidget*>& hidden : QList<QList<QWidget*>>{{window->dataTabs()->tabPage(PanelTab::Livestock)},
             {window->dataTabs()->tabPage(PanelTab::Calendar)}, {window->dataTabs()->tabPage(PanelTab::Agricultural), window->dataTabs()->tabPage(PanelTab::Contacts)}}) {
        for (int i = 0; i < pages->count(); ++i)
            pages->setTabVisible(i, !hidden.contains(pages->widget(i)));
        QCoreApplication::processEvents();
        const QList<QRect> rects = bar->tabRects(bar->width());
        for (int i = 0; i < pages->count(); ++i) {
            if (hidden.contains(pages->widget(i)))
                EXPECT_TRUE(rects[i].isNull()) << i;
            else
                EXPECT_EQ(rects[i], allShown[i]) << "tab " << i << " moved";
        }
        EXPECT_EQ(bar->sizeHint().height(), barHeight) << "the pages below the tabs must not jump";
    }
}

// From 5, Up gives 4, and two Downs give 6.
TEST(MainWindow, TrackBarKeysMoveTheHandleWithTheArrow)
{
    auto window = makeWindow();
    window->show();
    QSlider* bar = window->mapPanel()->zoomBar;
    bar->setValue(5);
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 4) << "Up moves towards position 0, drawn next to \"+\"";
    QTest::keyClick(bar, Qt::Key_Down);
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(bar->value(), 6);
    // The handle's whole travel lies between the "+" and "-" buttons.
    EXPECT_GE(bar->geometry().top(), window->mapPanel()->zoomInButton->geometry().bottom());
    EXPECT_LE(bar->geometry().bottom(), window->mapPanel()->zoomOutButton->geometry().top());
}

// The key is sent as a release, and only Z with exactly Control and Alt opens the modal named
// "Dedicatoriaa"; an extra Shift does not. A new watcher per case keeps the names from earlier
// cases out.
TEST(MainWindow, OnlyCtrlAltZOpensTheDedication)
{
    auto window = makeWindow();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, true},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, false},
        {Qt::Key_Z, Qt::ControlModifier, false},
        {Qt::Key_Z, Qt::AltModifier, false},
        {Qt::Key_Z, Qt::NoModifier, false},
        {Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, false},
    };
    for (const auto& c : cases) {
        ModalWatcher watcher;
        QTest::keyRelease(window.get(), c.key, c.modifiers);
        EXPECT_EQ(watcher.names.contains("Dedicatoriaa"), c.opens) << c.key << " " << int(c.modifiers);
    }
}

// With the probe reporting no connection, showing the window raises one warning box, disables the
// two online buttons and gives them a tooltip that says why. Hiding and showing again does not
// probe a second time, so checks stays 1.
TEST(MainWindow, NoConnectionWarnsOnceAndDisablesTheOnlineButtons)
{
    auto probe = std::make_shared<FixedConnectionProbe>(false);
    auto window = makeWindow(fakePlatform(probe));
    window->setProgramFolder(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER));
    ModalWatcher watcher;
    window->show();
    ASSERT_TRUE(waitUntil([&] { return watcher.texts.size() == 1; }, 5000)) << watcher.texts.size();
    EXPECT_EQ(watcher.texts.first(), QString::fromUtf8("Ruvel es una aplicación que requiere conexión a Internet.\r"
                                                       "Mientras no tenga conexión, los datos se restringirán a "
                                                       "registros reducidos."));
    for (QPushButton* button : {window->mapPanel()->webMapViewButton, window->mapPanel()->fichaIneButton}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_TRUE(button->toolTip().startsWith(QString::fromUtf8("Sin conexión a Internet"))) << button->objectName().toStdString();
    }
    EXPECT_TRUE(window->mapPanel()->pdmButton->isEnabled()) << "the plan is a local document";
    window->hide();
    window->show();
    EXPECT_EQ(probe->checks, 1);
}

// The mark is a permanent status bar widget, so a temporary message leaves it visible. Pointing at
// a missing folder hides the same label instead of adding another.
TEST(MainWindow, StatusBarSaysSoWhileTheDataAreTheSample)
{
    auto window = makeWindow();
    window->setProgramFolder(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER));
    const auto* mark = window->statusBar()->findChild<QLabel*>(QStringLiteral("DatosDeEjemplo"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), QString::fromUtf8("Datos de ejemplo (sintéticos)"));
    EXPECT_TRUE(mark->isVisibleTo(window.get()));
    window->statusBar()->showMessage(QStringLiteral("otro mensaje"));
    EXPECT_TRUE(mark->isVisibleTo(window.get())) << "a permanent widget, not a message";

    window->setProgramFolder(QDir::tempPath() + QStringLiteral("/ruvel-no-such-folder"));
    EXPECT_FALSE(mark->isVisibleTo(window.get()));
    EXPECT_EQ(window->statusBar()->findChildren<QLabel*>(QStringLiteral("DatosDeEjemplo")).size(), 1);
}

// Without the data folder, showing the window skips its start steps: no probe, no dialog, online
// buttons left enabled, the first tab current and its browser never called. The 50 ms wait gives
// the watcher's 10 ms timer several chances to see a dialog.
TEST(MainWindow, WithoutTheDataFolderTheShowStepsStop)
{
    auto probe = std::make_shared<FixedConnectionProbe>(false);
    auto window = makeWindow(fakePlatform(probe));
    window->setProgramFolder(QDir::tempPath() + QStringLiteral("/ruvel-no-such-folder"));
    ModalWatcher watcher;
    window->show();
    QTest::qWait(50);
    EXPECT_TRUE(watcher.texts.isEmpty());
    EXPECT_EQ(probe->checks, 0);
    EXPECT_TRUE(window->mapPanel()->webMapViewButton->isEnabled());
    EXPECT_EQ(window->dataTabs()->tabWidget->currentWidget(), window->dataTabs()->tabPage(PanelTab::FactSheet));
    EXPECT_TRUE(static_cast<RecordingBrowser*>(window->dataTabs()->browser(PanelTab::FactSheet))->calls.isEmpty());
}

// Each case resets the variables, runs prepareBrowserEngine twice and expects each flag exactly
// once, so repeated calls add nothing. On xcb with no backend chosen beforehand, GL integration
// becomes "none" and the Quick backend "software". A backend already chosen is kept, and GL
// integration is then left unset. Other platforms are left alone; qgetenv gives an empty value for
// an unset variable.
TEST(BrowserEngineSetup, AddsItsFlagsOnceAndLeavesGlOutOnX11Only)
{
    const QByteArray savedFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
    const struct {
        const char* platform;
        const char* quickBackend; // set by the user beforehand, or null
        const char* glIntegration;
        const char* quickBackendAfter;
    } cases[] = {
        {"xcb", nullptr, "none", "software"},
        {"xcb", "opengl", "", "opengl"}, // a choice of the user's stays, and GL with it
        {"offscreen", nullptr, "", ""},
        {"wayland", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --lang=es");
        qputenv("QT_QPA_PLATFORM", c.platform);
        qunsetenv("QT_XCB_GL_INTEGRATION");
        qunsetenv("QT_QUICK_BACKEND");
        if (c.quickBackend)
            qputenv("QT_QUICK_BACKEND", c.quickBackend);
        prepareBrowserEngine();
        prepareBrowserEngine();
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        for (const char* flag : {"--disable-gpu", "--renderer-process-limit=1", "--enable-low-end-device-mode", "--lang=es"})
            EXPECT_EQ(flags.count(flag), 1) << flag << " in " << flags.constData();
        EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), c.glIntegration) << c.platform;
        EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), c.quickBackendAfter) << c.platform;
    }
    qunsetenv("QT_XCB_GL_INTEGRATION");
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("QT_QPA_PLATFORM", savedPlatform);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", savedFlags);
}

// Run once at scale 1 and once with QT_SCALE_FACTOR=2 (Artwork.SharpAtScaleTwo).
TEST(Artwork, PicturesHoldThePixelsOfTheScreensScale)
{
    const qreal ratio = qApp->devicePixelRatio();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        // When a scale factor is set, the application's ratio must equal it, so the second run
        // really draws at that scale.
        ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) << "the run at another scale is one";
    }
    const struct {
        QPixmap picture;
        QSize shown;
    } cases[] = {
        {artwork::splashPicture(), {680, 476}},
        {artwork::logoPicture(QStringLiteral("Korvan")), {302, 170}},
        {artwork::dedicationPicture(), {206, 250}},
        {artwork::ribbonIcon().pixmap(QSize(16, 16)), {16, 16}},
    };
    for (const auto& c : cases) {
        // The logical size stays fixed while the pixel size follows the ratio; at 2 the splash
        // holds 1360 × 476 × 2, that is 1360 × 952 pixels.
        EXPECT_EQ(c.picture.deviceIndependentSize().toSize(), c.shown);
        EXPECT_EQ(c.picture.size(), c.shown * ratio) << "ratio " << ratio;
    }
}

TEST(AboutDialog, OpensOnItsFirstTabEveryTime)
{
    // A new dialog must start on tab 0 even after the previous one was left on tab 1.
    for (int opening = 0; opening < 2; ++opening) {
        TAcercade dialog;
        EXPECT_EQ(dialog.pages->currentIndex(), 0);
        EXPECT_EQ(dialog.pages->tabText(0), "Korvan");
        EXPECT_EQ(dialog.pages->tabText(1), "Velto");
        EXPECT_EQ(dialog.pages->tabText(2), "Datos");
        EXPECT_EQ(dialog.pages->size(), QSize(434, 481));
        dialog.pages->setCurrentIndex(1);
    }
    auto window = makeWindow();
    ModalWatcher watcher;
    // The about button opens the dialog as a modal window named "Acercade", which the watcher
    // closes.
    window->aboutButton->click();
    EXPECT_EQ(watcher.names, QStringList{"Acercade"});
}

TEST(AboutDialog, ShowsTheVersionAWholeSubtitleAndCloses)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    TAcercade dialog;
    EXPECT_EQ(dialog.versionLabel->text(), QString::fromUtf8("Ruvel, versión 1.2.3"));
    // Each subtitle's text must fit within its label's width, so it is shown whole.
    for (QLabel* subtitle : {dialog.makerSubtitle, dialog.developerSubtitle})
        EXPECT_LE(subtitle->fontMetrics().horizontalAdvance(subtitle->text()), subtitle->contentsRect().width());
    dialog.show();
    const QList<QAbstractButton*> buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("Cerrar"))->buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("Cerrar"));
    buttons.first()->click();
    EXPECT_FALSE(dialog.isVisible());
}

// Each credit string must appear in the dialog's data credits text.
TEST(AboutDialog, CreditsTheBundledMapData)
{
    TAcercade dialog;
    const QString credits = dialog.dataCredits->text();
    for (const char* credit : {"Lab TecnoSocial (2026). Unidades territoriales del nivel municipal de Bolivia 2024 "
                               "(CPV-2024). https://lab-tecnosocial.github.io/municipios-bolivia-2024/",
                               "CC BY 4.0", "SDSN Bolivia (2025)", "Ministerio de Autonomías (2015)", "GeoBolivia",
                               "INE Bolivia (CPV-2024)", "GeoNames (geonames.org)", "LGPL-3+"})
        EXPECT_TRUE(credits.contains(QString::fromUtf8(credit))) << credit;
}

} // namespace
