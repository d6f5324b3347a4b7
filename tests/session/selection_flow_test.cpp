// Picking a municipality on the bundled sample data, end to end, headless.
#include "tests/support/wait_until.h"
#include "ui/main_window.h"
#include "ui/map_control.h"
#include "ui/ranking_page.h"
#include "core/report/ranking_model.h"
#include "ui/thematic_bar.h"
#include "ui/sheet_grid.h"
#include "core/indicators/indicator_cells.h"
#include "core/map/navigation.h"
#include "core/map/viewport.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watcher.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QWheelEvent>
#include <QTableView>
#include <QStatusBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a shown MainWindow on the sample program folder with a fake platform. The opener records
// URLs, save dialogs answer with a path inside a temporary folder, and print previews only record
// their title and keep the paint and save callbacks for the test to call. SetUp fails the test if
// the window is not exposed or if the map has no layers.
class SelectionFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform platform = fakePlatform(std::make_shared<FixedConnectionProbe>(true), opener_);
        // Answers every save dialog with the proposed name inside saveFolder_, and records that
        // name so tests can check it.
        platform.askSavePath = [this](QWidget*, const QString& proposed) {
            proposedNames_ << proposed;
            return saveFolder_.filePath(proposed);
        };
        // Shows no preview: printPaint_ later draws onto a printer the test supplies, and
        // printSave_ runs the save-as-PDF path.
        platform.showPrintPreview = [this](QWidget*, const QString& title, std::function<void(QPrinter&)> paint,
                                           std::function<void()> saveAsPdf) {
            previews_ << title;
            printPaint_ = std::move(paint);
            printSave_ = std::move(saveAsPdf);
        };
        window_ = std::make_unique<MainWindow>(std::move(platform));
        window_->setProgramFolder(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER));
        window_->resize(1200, 800);
        window_->show();
        // Later checks measure widget geometry, so the window must be exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        ASSERT_GT(window_->mapPanel()->mapView->model().layers().count(), 0) << "the map was not built";
    }

    MainWindow& window() { return *window_; }

    // setCurrentIndex alone does not emit activated, so the signal a user's choice would send is
    // emitted by hand.
    void pick(const QString& name)
    {
        const int index = window().mapPanel()->municipalitySelector->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        window().mapPanel()->municipalitySelector->setCurrentIndex(index);
        emit window().mapPanel()->municipalitySelector->activated(index);
    }

    // Cell (1,1) of the agricultural sheet reads "Municipio <name>" once the deferred load has
    // run, and is empty before it; tests use it to tell whether the load has happened.
    QString agriculturalTitle() { return window().dataTabs()->sheetGrid(PanelTab::Agricultural)->sheet().text({1, 1}); }

    // As a user types: once the suggestions open, the keys reach them first.
    void typeAndConfirm(const QString& text)
    {
        // Characters go one at a time, so that once the completer popup opens, the remaining keys
        // reach it first, as with real typing.
        QLineEdit* edit = window().mapPanel()->municipalitySelector->lineEdit();
        edit->setFocus();
        edit->clear();
        for (const QChar c : text)
            QTest::keyClicks(keyTarget(edit), QString(c));
        QTest::keyClick(keyTarget(edit), Qt::Key_Return);
    }

    // While the completer popup is open it is the active popup widget and receives the keys.
    static QWidget* keyTarget(QWidget* focused)
    {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : focused;
    }

    bool waitForTitle(const QString& name)
    {
        // Polls for up to 5 seconds for the title of a finished load.
        return waitUntil([&] { return agriculturalTitle() == QStringLiteral("Municipio ") + name; }, 5000);
    }

    QString statusMessage() { return window().statusBar()->currentMessage(); }

    // Shared with the fake platform, so tests can read the opened URLs and stop it from opening
    // local files.
    std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
    QTemporaryDir saveFolder_;
    QStringList proposedNames_;
    QStringList previews_;
    std::function<void(QPrinter&)> printPaint_;
    std::function<void()> printSave_;
    // Declared last so it is destroyed first, before the callbacks and the folder it uses.
    std::unique_ptr<MainWindow> window_;
};

TEST_F(SelectionFlow, PickingANameZoomsAndFillsTheTabsAfterTheHandlerReturns)
{
    ModalWatcher watcher;
    // pick runs the activation handler synchronously, so the checks below see its state at once.
    pick(QStringLiteral("Potosí"));

    // The handler has returned; the load waits for the event loop.
    EXPECT_TRUE(agriculturalTitle().isEmpty());
    // The code, the fact-sheet caption and its image, and the sheet button change at once; only
    // the tables wait for the load.
    EXPECT_EQ(window().currentMunicipalityCode(), "050101");
    EXPECT_EQ(window().tabCaption(window().dataTabs()->tabPage(PanelTab::FactSheet)), "Datos Municipales");
    EXPECT_EQ(window().tabImage(window().dataTabs()->tabPage(PanelTab::FactSheet)), 4);
    EXPECT_TRUE(window().mapPanel()->fichaIneButton->isVisibleTo(&window()));

    ASSERT_TRUE(waitForTitle(QStringLiteral("Potosí")));
    EXPECT_TRUE(window().isTabSheetVisible(window().dataTabs()->tabPage(PanelTab::Agricultural)));
    // After the load, the fact sheet is still the front tab.
    EXPECT_EQ(window().dataTabs()->tabWidget->currentWidget(), window().dataTabs()->tabPage(PanelTab::FactSheet));

    // The shown extent must contain the whole bounding box of the selected shape.
    const MapRectangle bounds = window().selectedShape().extent();
    const MapRectangle shown = window().mapPanel()->mapView->model().extent();
    EXPECT_LE(shown.west(), bounds.west());
    EXPECT_GE(shown.east(), bounds.east());
    EXPECT_LE(shown.south(), bounds.south());
    EXPECT_GE(shown.north(), bounds.north());
    const QSize size = window().mapPanel()->mapView->size();
    // The zoom bar must show the position nearest to the shown scale compared with the full
    // extent's scale, both taken at the same view size.
    EXPECT_EQ(window().mapPanel()->zoomBar->value(),
              navigation::positionNearest(Viewport(shown, size).unitsPerPixel(),
                                          Viewport(window().mapPanel()->mapView->model().fullExtent(), size).unitsPerPixel()));
    // No modal dialog appeared during the selection.
    EXPECT_TRUE(watcher.texts.isEmpty());
}

TEST_F(SelectionFlow, FichaIneHiddenOnlyForTheExceptionCodes)
{
    // Huarina's code 020203 is one of the codes without a sheet, so the button hides.
    pick(QStringLiteral("Huarina"));
    EXPECT_EQ(window().currentMunicipalityCode(), "020203");
    EXPECT_FALSE(window().mapPanel()->fichaIneButton->isVisibleTo(&window()));
    pick(QStringLiteral("Sucre"));
    EXPECT_TRUE(window().mapPanel()->fichaIneButton->isVisibleTo(&window()));
}

TEST_F(SelectionFlow, UnknownOrQuotedNamesSaySoAndLeaveNoTraceOfThePreviousMunicipality)
{
    // The fact-sheet browser of the fake platform records each page it is asked to show.
    auto* factSheet = static_cast<RecordingBrowser*>(window().dataTabs()->browser(PanelTab::FactSheet));
    // An unknown name, a name holding quotes, and a text built from quotes and OR must all be
    // treated as plain names that are not found.
    for (const QString& name : {QStringLiteral("Ciudad Perdida"), QStringLiteral("Caiza 'D'"), QStringLiteral("x' OR '1'='1")}) {
        // Each round starts from Sucre fully loaded, so the failed search has a previous
        // municipality whose traces must go.
        pick(QStringLiteral("Sucre"));
        ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
        EXPECT_TRUE(statusMessage().isEmpty());
        const MapRectangle before = window().mapPanel()->mapView->model().extent();
        const int position = window().mapPanel()->zoomBar->value();
        // The map with Sucre outlined, to be compared after the failed search.
        const QImage outlined = window().mapPanel()->mapView->grab().toImage();

        ModalWatcher watcher;
        window().setSelectorText(name);
        // Gives queued work 50 ms to run before the state is read.
        QTest::qWait(50);
        EXPECT_TRUE(watcher.texts.isEmpty()) << name.toStdString();
        EXPECT_EQ(statusMessage(), QString::fromUtf8("No se encontró el municipio «%1»").arg(name));
        EXPECT_TRUE(agriculturalTitle().isEmpty()) << name.toStdString();
        // The current code stays Sucre's 010101. Meanwhile the tables, the outline, the sheet
        // button and the fact sheet all go, and the map neither pans nor zooms.
        EXPECT_EQ(window().currentMunicipalityCode(), "010101");
        EXPECT_EQ(window().mapPanel()->mapView->model().extent().center().x, before.center().x);
        EXPECT_EQ(window().mapPanel()->zoomBar->value(), position);
        EXPECT_TRUE(window().selectedShape().isEmpty());
        EXPECT_NE(window().mapPanel()->mapView->grab().toImage(), outlined) << "the old outline is still drawn";
        for (QWidget* tab : {window().dataTabs()->tabPage(PanelTab::Agricultural), window().dataTabs()->tabPage(PanelTab::Livestock),
                 window().dataTabs()->tabPage(PanelTab::Budget), window().dataTabs()->tabPage(PanelTab::Weather), window().dataTabs()->tabPage(PanelTab::Contacts),
                 window().dataTabs()->tabPage(PanelTab::Risk), window().dataTabs()->tabPage(PanelTab::Calendar)})
            EXPECT_FALSE(window().isTabSheetVisible(tab)) << tab->objectName().toStdString();
        // The fact sheet falls back to the start page of the sample folder.
        EXPECT_TRUE(factSheet->calls.last().endsWith("bases/buscar.html")) << factSheet->calls.last().toStdString();
        EXPECT_FALSE(window().mapPanel()->fichaIneButton->isVisibleTo(&window()));
    }
}

TEST_F(SelectionFlow, TypedNamesAreForgivenCaseAccentsAndBlanks)
{
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"potosi", "Potosí"},
        {"COBIJA ", "Cobija"},
        {"san ignacio de velasco", "San Ignacio de Velasco"},
        {"  san   ignacio ", "San Ignacio"},
    };
    // Case, accents, a trailing blank and repeated blanks must all resolve to the listed name.
    for (const auto& c : cases) {
        typeAndConfirm(QString::fromUtf8(c.typed));
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(window().mapPanel()->municipalitySelector->currentText(), name);
        ASSERT_TRUE(waitForTitle(name)) << c.typed;
        EXPECT_FALSE(window().selectedShape().isEmpty()) << c.typed;
        EXPECT_TRUE(statusMessage().isEmpty()) << c.typed;
    }
    // The search button forgives the same way.
    window().mapPanel()->municipalitySelector->setEditText(QStringLiteral("sucre"));
    window().mapPanel()->searchButton->click();
    // A search from the button completes synchronously, so the code is read right after the click.
    EXPECT_EQ(window().currentMunicipalityCode(), "010101");
    EXPECT_EQ(window().mapPanel()->municipalitySelector->currentText(), "Sucre");
}

TEST_F(SelectionFlow, TextThatSeveralNamesContainCommitsNothingAndOpensTheSuggestions)
{
    // The completer's popup is the suggestion list checked in every case.
    QAbstractItemView* suggestions = window().mapPanel()->municipalitySelector->lineEdit()->completer()->popup();
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"san", "Varios municipios contienen «san»: elija uno"},
        {"VILLA", "Varios municipios contienen «VILLA»: elija uno"},
        {"cobij", "Un municipio contiene «cobij»: elíjalo en la lista"},
    };
    for (const auto& c : cases) {
        // Hidden first, so each case must open the list itself.
        suggestions->hide();
        typeAndConfirm(QString::fromUtf8(c.typed));
        // Nothing is committed: there is no current code, and the fact-sheet tab keeps its caption
        // from before any selection.
        EXPECT_TRUE(window().currentMunicipalityCode().isEmpty()) << c.typed;
        EXPECT_EQ(window().tabCaption(window().dataTabs()->tabPage(PanelTab::FactSheet)), "  Video Tutorial   ") << c.typed;
        EXPECT_TRUE(suggestions->isVisible()) << c.typed;
        EXPECT_GE(suggestions->model()->rowCount(), 1) << c.typed;
        // One matching name gets a different message from several.
        EXPECT_EQ(statusMessage(), QString::fromUtf8(c.message));
    }
    // Moving to a suggestion and confirming it picks that one.
    suggestions->hide();
    typeAndConfirm(QStringLiteral("cobij"));
    ASSERT_TRUE(suggestions->isVisible());
    // Down moves onto the first suggestion, and Return confirms it; for "cobij" that is Cobija,
    // 090101.
    QTest::keyClick(suggestions, Qt::Key_Down);
    QTest::keyClick(suggestions, Qt::Key_Return);
    EXPECT_EQ(window().currentMunicipalityCode(), "090101");
    EXPECT_TRUE(statusMessage().isEmpty());
}

TEST_F(SelectionFlow, WholeWordsOfOneNameOrAnIneCodeSelectIt)
{
    const struct {
        const char* typed;
        const char* name;
        const char* code;
    } cases[] = {
        {"la paz", "Nuestra Señora de La Paz", "020101"},
        {"010101", "Sucre", "010101"},
        {" 050101 ", "Potosí", "050101"},
    };
    for (const auto& c : cases) {
        // "la paz" matches whole words of a single name. A six-digit code, even with blanks around
        // it, selects its municipality directly.
        typeAndConfirm(QString::fromUtf8(c.typed));
        EXPECT_EQ(window().currentMunicipalityCode(), QString::fromLatin1(c.code)) << c.typed;
        EXPECT_EQ(window().mapPanel()->municipalitySelector->currentText(), QString::fromUtf8(c.name));
        EXPECT_TRUE(waitForTitle(QString::fromUtf8(c.name))) << c.typed;
    }
    // A code the map lacks is a name like any other.
    typeAndConfirm(QStringLiteral("999999"));
    EXPECT_EQ(statusMessage(), QString::fromUtf8("No se encontró el municipio «999999»"));
}

TEST_F(SelectionFlow, ReturnOnTheSameNameBringsItBackIntoView)
{
    typeAndConfirm(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    const MapRectangle fitted = window().mapPanel()->mapView->model().extent();
    window().mapPanel()->zoomOut();
    window().mapPanel()->zoomOut();
    // Two zoom-outs must widen the view more than three times, so a refit shows clearly.
    ASSERT_GT(window().mapPanel()->mapView->model().extent().width(), fitted.width() * 3);
    QLineEdit* edit = window().mapPanel()->municipalitySelector->lineEdit();
    edit->setFocus();
    // Return on the unchanged text searches again and fits the view back to the municipality,
    // within a relative 1e-9.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NEAR(window().mapPanel()->mapView->model().extent().width(), fitted.width(), fitted.width() * 1e-9);
    // Leaving the selector unchanged does not search.
    window().mapPanel()->zoomOut();
    const double zoomedOut = window().mapPanel()->mapView->model().extent().width();
    // editingFinished on its own, as when focus leaves, does not search again.
    emit edit->editingFinished();
    EXPECT_EQ(window().mapPanel()->mapView->model().extent().width(), zoomedOut);
}

TEST_F(SelectionFlow, CtrlFTakesTheCursorToTheSelectorFromAnywhere)
{
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    window().dataTabs()->tabWidget->setCurrentWidget(window().dataTabs()->tabPage(PanelTab::Agricultural));
    window().dataTabs()->sheetGrid(PanelTab::Agricultural)->setFocus();
    window().activateWindow();
    // Ctrl+F must reach the selector even while a sheet grid holds the focus.
    QTest::keyClick(&window(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* edit = window().mapPanel()->municipalitySelector->lineEdit();
    // Focus is polled for up to 2 seconds rather than read at once.
    ASSERT_TRUE(waitUntil([&] { return edit->hasFocus(); }, 2000));
    // The whole current text is selected, ready to be typed over.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Sucre"));
    // From the selector itself, after a search that found nothing: the text is selected again.
    QTest::keyClicks(edit, QStringLiteral("0101"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(edit->hasFocus());
    // Ctrl+F inside the selector selects its whole text again.
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0101"));
}

// After a selection the whole municipality shows within the map's uncovered part, at any
// window size and beside a legend.
TEST_F(SelectionFlow, TheWholeMunicipalityIsInView)
{
    MapPanel& panel = *window().mapPanel();
    // Gives the free area in map-view pixels: below the thematic bar, and left of whichever of the
    // zoom bar and the pan-left button starts further left. Geometries are in panel coordinates,
    // so the view's origin is subtracted; with the view at panel y 40 and the bar's bottom at 70,
    // the top becomes 30.
    const auto uncovered = [&] {
        const QPoint origin = panel.mapView->mapTo(&panel, QPoint());
        QRectF free = panel.mapView->rect();
        free.setTop(panel.thematicBar->geometry().bottom() - origin.y());
        free.setRight(std::min(panel.zoomBar->geometry().left(), panel.panLeftButton->geometry().left()) - origin.x());
        return free;
    };
    const struct {
        QSize window;
        const char* indicator;
    } scenes[] = {{{1200, 800}, ""}, {{1024, 700}, ""}, {{1600, 700}, "eventos_extremos"}};
    for (const auto& scene : scenes) {
        window().resize(scene.window);
        // An empty indicator id colours by departments.
        ASSERT_TRUE(panel.colourBy(QString::fromLatin1(scene.indicator)));
        QTest::qWait(50);
        for (const char* name : {"Sucre", "El Alto", "Cobija", "Uyuni (Thola Pampa)", "Cliza", "Tarata",
                                 "Nuestra Señora de La Paz"}) {
            pick(QString::fromUtf8(name));
            const MapRectangle bounds = window().selectedShape().extent();
            const Viewport view = panel.mapView->model().viewport();
            // The outline's pixel rectangle, from its north-west and south-east corners.
            const QRectF outline(view.toPixel(bounds.west(), bounds.north()), view.toPixel(bounds.east(), bounds.south()));
            EXPECT_TRUE(uncovered().contains(outline)) << name << " in " << scene.window.width();
            EXPECT_FALSE(outline.intersects(panel.mapView->legendBox())) << name << " under the legend";
            // Not a country view for a small municipality: the outline fills much of the free part.
            if (panel.mapView->legendBox().isEmpty())
                EXPECT_GT(std::max(outline.width() / uncovered().width(), outline.height() / uncovered().height()), 0.7)
                    << name;
            else
                EXPECT_GT(std::max(outline.width() / uncovered().width(), outline.height() / uncovered().height()), 0.4)
                    << name;
        }
    }
}

TEST_F(SelectionFlow, TheWheelZoomsAboutThePointerAndIdentifyShowsItsMode)
{
    MapPanel& panel = *window().mapPanel();
    pick(QStringLiteral("Sucre"));
    // A point given in map-view pixels, where the wheel is rolled.
    const QPointF pointer(180, 220);
    const MapPoint before = panel.mapView->toMapPoint(pointer.x(), pointer.y());
    const double widthBefore = panel.mapView->model().extent().width();
    const int position = panel.zoomBar->value();
    // Sends a wheel event with a vertical angle delta of distance; 120 is one notch.
    const auto roll = [&](int distance) {
        QWheelEvent wheel(pointer, panel.mapView->mapToGlobal(pointer), QPoint(), QPoint(0, distance), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel.mapView, &wheel);
    };
    roll(120); // away from the user: closer
    // One notch away from the user halves the width and lowers the zoom position by one.
    EXPECT_NEAR(panel.mapView->model().extent().width(), widthBefore / 2, widthBefore * 1e-9);
    EXPECT_EQ(panel.zoomBar->value(), position - 1);
    const MapPoint after = panel.mapView->toMapPoint(pointer.x(), pointer.y());
    // The map point under the pointer stays put, within a millionth of the starting width.
    EXPECT_NEAR(after.x, before.x, widthBefore * 1e-6);
    EXPECT_NEAR(after.y, before.y, widthBefore * 1e-6);
    EXPECT_TRUE(panel.pointerReadoutLabel->text().startsWith(QStringLiteral("Latitud"))) << "the readout follows without a move";
    // Two notches back: the first undoes the zoom-in and the second doubles the original width,
    // one position above the start.
    roll(-120);
    roll(-120);
    EXPECT_NEAR(panel.mapView->model().extent().width(), widthBefore * 2, widthBefore * 1e-9);
    EXPECT_EQ(panel.zoomBar->value(), position + 1);

    // Identify: the button stays pressed and the pointer changes until a municipality is clicked.
    EXPECT_FALSE(panel.identifyButton->isChecked());
    panel.identifyButton->click();
    EXPECT_TRUE(panel.identifyButton->isChecked());
    EXPECT_EQ(panel.mapView->cursor().shape(), Qt::PointingHandCursor);
    panel.identifyButton->click();
    EXPECT_FALSE(panel.identifyButton->isChecked()) << "a second press leaves the mode";
    // Entered again, so the map click below can end the mode.
    panel.identifyButton->click();
    const Viewport view = panel.mapView->model().viewport();
    const MapPoint inSucre = window().selectedShape().extent().center();
    // A click at the centre of Sucre's bounding box ends identify mode and restores the open hand.
    QTest::mouseClick(panel.mapView, Qt::LeftButton, {}, view.toPixel(inSucre.x, inSucre.y).toPoint());
    EXPECT_FALSE(panel.identifyButton->isChecked());
    EXPECT_EQ(panel.mapView->cursor().shape(), Qt::OpenHandCursor);
    for (QPushButton* button : {panel.zoomInButton, panel.zoomOutButton, panel.panUpButton, panel.panLeftButton, panel.panRightButton,
                                panel.panDownButton, panel.identifyButton})
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
}

TEST_F(SelectionFlow, TheMenusHoldEveryCommand)
{
    QStringList found;
    for (QAction* menu : window().menuBar()->actions()) {
        // Ampersands mark menu mnemonics and are removed from menu titles.
        found << menu->text().remove(QLatin1Char('&'));
        for (QAction* command : menu->menu()->actions())
            if (!command->isSeparator())
                found << QStringLiteral("  ") + command->text() + QStringLiteral(" ") +
                             command->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(),
              QStringLiteral("Archivo\n  Guardar las tablas… Ctrl+S\n  Imprimir el perfil… Ctrl+P\n"
                             "  Exportar el ranking… \n  Salir Ctrl+Q\n"
                             "Mapa\n  Buscar municipio… Ctrl+F\n  Colorear por… \n  Departamentos \n"
                             "  Acercar Ctrl++\n  Alejar Ctrl+-\n  Identificar \n"
                             "Ayuda\n  Guía rápida F1\n  Acerca de Ruvel ")
                  .toStdString());
    QAction* exportRanking = window().findChild<QAction*>(QStringLiteral("ExportarRanking"));
    ASSERT_TRUE(exportRanking);
    // Exporting the ranking needs an indicator colouring first.
    EXPECT_FALSE(exportRanking->isEnabled()) << "no ranking yet";
    ASSERT_TRUE(window().mapPanel()->colourBy(QStringLiteral("eventos_extremos")));
    EXPECT_TRUE(exportRanking->isEnabled());
    // Returning to departments clears the indicator and disables the export again.
    window().findChild<QAction*>(QStringLiteral("Departamentos"))->trigger();
    EXPECT_TRUE(window().mapPanel()->thematicBar->chosenId().isEmpty());
    EXPECT_FALSE(exportRanking->isEnabled());
}

TEST_F(SelectionFlow, APlanWithoutAPdfViewerSaysWhereItIsAndOpensItsFolder)
{
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    QPushButton* pdm = window().mapPanel()->pdmButton;
    ASSERT_TRUE(pdm->isVisibleTo(&window()));
    pdm->click();
    // With a working opener, the first click opens the PDF itself.
    ASSERT_EQ(opener_->opened.size(), 1);
    const QString plan = opener_->opened.first().toLocalFile();
    EXPECT_TRUE(plan.endsWith(QStringLiteral("pdms/010101.pdf"))) << plan.toStdString();

    // The opener now refuses local files, so the program must show a message box; the watcher
    // presses its folder button.
    opener_->opensLocalFiles = false;
    ModalWatcher watcher;
    watcher.press = QStringLiteral("Abrir la carpeta");
    pdm->click();
    ASSERT_TRUE(waitUntil([&] { return !watcher.texts.isEmpty(); }, 2000));
    EXPECT_TRUE(watcher.texts.first().contains(QDir::toNativeSeparators(plan))) << watcher.texts.first().toStdString();
    // Three entries: the first plan, the refused second attempt at it, and the folder.
    ASSERT_EQ(opener_->opened.size(), 3);
    EXPECT_EQ(opener_->opened.last(), QUrl::fromLocalFile(QFileInfo(plan).absolutePath()));
}

// Two windows in turn share one ini file, so the second must restore the first's size,
// municipality, indicator and class method.
TEST(WindowSettings, PlaceSelectionAndColouringComeBackInTheNextSession)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("ruvel.ini"));
    const auto open = [&] {
        Platform platform = fakePlatform();
        platform.settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
        auto window = std::make_unique<MainWindow>(std::move(platform));
        window->setProgramFolder(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER));
        return window;
    };
    {
        auto first = open();
        first->resize(1100, 720);
        first->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
        first->setSelectorText(QStringLiteral("Tarata"));
        // Index 2 of the method choice is NaturalBreaks, as checked at the end.
        first->mapPanel()->thematicBar->classMethodChoice->setCurrentIndex(2);
        ASSERT_TRUE(first->mapPanel()->colourBy(QStringLiteral("eventos_extremos")));
        // Closing the window is what writes the settings read by the second window.
        first->close();
    }
    auto second = open();
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    EXPECT_EQ(second->size(), QSize(1100, 720));
    // Tarata's code is 030401.
    EXPECT_EQ(second->currentMunicipalityCode(), "030401");
    EXPECT_EQ(second->mapPanel()->thematicBar->chosenId(), QStringLiteral("eventos_extremos"));
    EXPECT_EQ(second->mapPanel()->thematicBar->method(), ClassMethod::NaturalBreaks);
}

TEST_F(SelectionFlow, EachLoadFillsTheCodeCurrentWhenItRuns)
{
    // Two selections are made before the event loop runs. The earlier queued load must fill the
    // tables of Potosí, the code current when it runs.
    window().setSelectorText(QStringLiteral("Sucre"));
    window().setSelectorText(QStringLiteral("Potosí"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Potosí")));
    // An extra wait, so that a late load for Sucre would show in the title.
    QTest::qWait(50);
    EXPECT_EQ(agriculturalTitle(), QStringLiteral("Municipio Potosí"));
    EXPECT_EQ(window().currentMunicipalityCode(), "050101");
}

TEST_F(SelectionFlow, ActiveWebMapIsRecentredOnTheMunicipality)
{
    auto* webMap = static_cast<RecordingBrowser*>(window().mapPanel()->webMapBrowser);
    pick(QStringLiteral("Sucre"));
    // With the web map hidden, selecting sends it no script.
    EXPECT_FALSE(webMap->calls.last().startsWith("script")) << "the hidden web map was touched";

    window().mapPanel()->webMapViewButton->click();
    EXPECT_EQ(window().mapPanel()->webMapViewButton->property("skinName").toString(), "GlassOceans");
    EXPECT_TRUE(window().mapPanel()->gisViewButton->property("skinName").toString().isEmpty());
    webMap->calls.clear();
    pick(QStringLiteral("Potosí"));
    // While the web map is shown, one selection sends exactly one script call.
    ASSERT_EQ(webMap->calls.size(), 1);
    const MapPoint centre = window().mapPanel()->mapView->model().extent().center();
    // Latitude (y) first, then longitude (x), each with four decimals.
    EXPECT_EQ(webMap->calls.first(), QStringLiteral("script GotoLatLng(%1,%2)")
                                         .arg(QString::asprintf("%4.4f", centre.y), QString::asprintf("%4.4f", centre.x)));
    window().mapPanel()->gisViewButton->click();
    EXPECT_EQ(window().mapPanel()->gisViewButton->property("skinName").toString(), "GlassOceans");
    EXPECT_TRUE(window().mapPanel()->mapView->isVisible());
}

TEST_F(SelectionFlow, CtrlSSavesTheShownTablesOnceAMunicipalityIsSelected)
{
    const QString noMunicipality = QString::fromUtf8("Elija primero un municipio: no hay tablas que guardar.");
    // With no municipality chosen, Ctrl+S only sets a status message and asks for no path.
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(proposedNames_.isEmpty());
    EXPECT_EQ(statusMessage(), noMunicipality);

    // After a search that found nothing, the previous municipality's name is not offered.
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    // A failed search after Sucre leaves nothing to save, as with no selection.
    window().setSelectorText(QStringLiteral("Ciudad Perdida"));
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(proposedNames_.isEmpty());
    EXPECT_EQ(statusMessage(), noMunicipality);

    pick(QStringLiteral("Potosí"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Potosí")));
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    // Tables are saved as "<code> <name>.xlsx".
    ASSERT_EQ(proposedNames_, QStringList{"050101 Potosí.xlsx"});
    QFile saved(saveFolder_.filePath(proposedNames_.first()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(2), "PK"); // a zip container, as every .xlsx is
    EXPECT_EQ(statusMessage(), QStringLiteral("Guardado en ") + QDir::toNativeSeparators(saved.fileName()));
}

TEST_F(SelectionFlow, CtrlPPreviewsTheProfileOfTheShownMunicipalityAndSavesItAsPdf)
{
    ModalWatcher watcher;
    // With no municipality chosen, Ctrl+P shows no preview.
    QTest::keyClick(&window(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(previews_.isEmpty());
    EXPECT_EQ(statusMessage(), QString::fromUtf8("Elija primero un municipio: no hay perfil que imprimir."));

    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(previews_, QStringList{QString::fromUtf8("Perfil municipal de gestión del riesgo agropecuario - Sucre")});

    // The preview draws on the printer it is given: here one that prints to a file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(saveFolder_.filePath(QStringLiteral("vista.pdf")));
    // Paints the profile straight into the PDF file that the printer writes.
    printPaint_(printer);
    // More than 10000 bytes, on an A4 page.
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 10000);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);

    // Saving as PDF asks for a path through askSavePath, proposing "<code> <name>.pdf".
    printSave_();
    ASSERT_EQ(proposedNames_, QStringList{"010101 Sucre.pdf"});
    QFile saved(saveFolder_.filePath(proposedNames_.first()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(5), "%PDF-");
    EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join(" | ").toStdString();
}

TEST_F(SelectionFlow, ColouringByAnIndicatorKeepsTheOutlineAndDepartmentsComeBackExactly)
{
    ModalWatcher watcher;
    pick(QStringLiteral("Uyuni (Thola Pampa)"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Uyuni (Thola Pampa)")));
    MapPanel& panel = *window().mapPanel();
    // Waits until the selection stops flashing, so the reference image is steady.
    ASSERT_TRUE(waitUntil([&] { return !panel.mapView->isFlashing(); }, 5000));
    const QImage departments = panel.mapView->grab().toImage();

    ASSERT_TRUE(panel.colourBy(QStringLiteral("eventos_extremos")));
    QTest::qWait(50);
    const QImage coloured = panel.mapView->grab().toImage();
    EXPECT_NE(coloured, departments);
    const QPoint centre = panel.mapView->rect().center();
    QTest::mouseMove(panel.mapView, centre);
    // Over a coloured map the readout ends with the count of events, or with "Sin datos".
    EXPECT_TRUE(panel.pointerReadoutLabel->text().endsWith(QStringLiteral(" eventos")) || panel.pointerReadoutLabel->text().endsWith("Sin datos"))
        << panel.pointerReadoutLabel->text().toStdString();
    EXPECT_FALSE(window().selectedShape().isEmpty()) << "the selection stays outlined";

    // An unknown indicator id is refused with false.
    EXPECT_FALSE(panel.colourBy(QStringLiteral("no_existe")));
    ASSERT_TRUE(panel.colourBy(QString()));
    // Back on departments, the map must match the earlier image pixel for pixel.
    ASSERT_TRUE(waitUntil([&] { return panel.mapView->grab().toImage() == departments; }, 5000));
    // Moved one pixel to a new position, so that the readout gets a fresh move.
    QTest::mouseMove(panel.mapView, centre + QPoint(1, 0));
    EXPECT_TRUE(panel.pointerReadoutLabel->text().startsWith(QStringLiteral("Latitud")));
    EXPECT_FALSE(panel.pointerReadoutLabel->text().contains(QStringLiteral("eventos")));
    EXPECT_TRUE(watcher.texts.isEmpty());
}

TEST_F(SelectionFlow, TheRankingFollowsTheColoursAndLeadsBackToTheOrdinarySelection)
{
    ModalWatcher watcher;
    DataTabs& tabs = *window().dataTabs();
    RankingPage& ranking = *tabs.rankingPage;
    // The ranking tab is hidden while no indicator colours the map.
    EXPECT_FALSE(window().isTabSheetVisible(tabs.rankingTab)) << "no indicator, no ranking";

    // A number of a table colours the map by its indicator; a label offers nothing.
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    tabs.tabWidget->setCurrentWidget(tabs.tabPage(PanelTab::Livestock));
    SheetGrid& livestock = *tabs.sheetGrid(PanelTab::Livestock);
    const auto rightClick = [&](CellRef cell) {
        livestock.scrollTo(livestock.model()->index(cell.row, cell.column));
        QTest::mouseClick(livestock.viewport(), Qt::RightButton, {},
                          livestock.visualRect(livestock.model()->index(cell.row, cell.column)).center());
    };
    // indicatorCell finds where the head-count total sits in the livestock sheet.
    const Indicator headCount = *std::find_if(indicatorCatalogue().begin(), indicatorCatalogue().end(),
                                              [](const Indicator& i) { return i.id == "cabezas_ganado"; });
    const std::optional<CellRef> total = indicatorCell(livestock.sheet(), headCount);
    ASSERT_TRUE(total);
    // A label cell in the total's row opens no menu.
    rightClick({1, total->row});
    EXPECT_FALSE(tabs.sheetMenu->isVisible()) << "a label is no indicator's number";
    rightClick(*total);
    ASSERT_TRUE(tabs.sheetMenu->isVisible());
    EXPECT_TRUE(tabs.colourMapAction->isVisible());
    EXPECT_FALSE(tabs.copyAction->isVisible()) << "this table has no copy menu";
    tabs.sheetMenu->hide();
    // The menu is hidden first; triggering the action colours the map by head count.
    tabs.colourMapAction->trigger();
    EXPECT_EQ(window().mapPanel()->thematicBar->chosenId(), QStringLiteral("cabezas_ganado"));

    // The ranking: every municipality, by department and by typed name, sortable.
    ASSERT_TRUE(window().isTabSheetVisible(tabs.rankingTab));
    QAbstractItemModel& shown = *ranking.table->model();
    // Every municipality on the sample map has a row, and ranking positions start at 1.
    EXPECT_EQ(shown.rowCount(), 337);
    EXPECT_EQ(shown.index(0, 0).data().toInt(), 1);
    ranking.departmentFilter->setCurrentIndex(ranking.departmentFilter->findText(QStringLiteral("Potosí")));
    const int inPotosi = shown.rowCount();
    EXPECT_GT(inPotosi, 30);
    EXPECT_LT(inPotosi, 337);
    for (int row = 0; row < inPotosi; ++row)
        EXPECT_EQ(shown.index(row, 2).data().toString(), QStringLiteral("Potosí"));
    // The name filter narrows the Potosí rows to Tomave alone.
    QTest::keyClicks(ranking.nameFilter, QStringLiteral("tomave"));
    ASSERT_EQ(shown.rowCount(), 1);
    EXPECT_EQ(shown.index(0, 1).data().toString(), QStringLiteral("Tomave"));

    // Ctrl+S on the ranking saves the rows shown, in their order, and says how they were chosen.
    tabs.tabWidget->setCurrentWidget(tabs.rankingTab);
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    // The file name joins the indicator's title and the department filter.
    ASSERT_EQ(proposedNames_, QStringList{"Ranking Total de cabezas de ganado - Potosí.xlsx"});
    ASSERT_EQ(ranking.rowsToSave().size(), 1);
    EXPECT_EQ(ranking.rowsToSave().first().municipality.name, QStringLiteral("Tomave"));
    QFile saved(saveFolder_.filePath(proposedNames_.first()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(2), "PK");
    EXPECT_EQ(ranking.filterText(), QString::fromUtf8("Departamento: Potosí; Municipios cuyo nombre contiene «tomave»"));
    ranking.nameFilter->clear();
    // A descending sort reverses the rows, and rowsToSave follows the order shown.
    ranking.table->sortByColumn(RankingModel::Position, Qt::DescendingOrder);
    const QList<RankingRow> reversed = ranking.rowsToSave();
    ASSERT_EQ(reversed.size(), inPotosi);
    EXPECT_EQ(reversed.first().municipality.name, shown.index(0, 1).data().toString()) << "the order shown";
    ranking.table->sortByColumn(RankingModel::Position, Qt::AscendingOrder);
    // The filter and the order are restored, so row 0 is Tomave again.
    QTest::keyClicks(ranking.nameFilter, QStringLiteral("tomave"));

    // A row's click is the ordinary selection, and the ranking stays in front.
    QTest::mouseClick(ranking.table->viewport(), Qt::LeftButton, {},
                      ranking.table->visualRect(shown.index(0, 1)).center());
    ASSERT_TRUE(waitForTitle(QStringLiteral("Tomave")));
    // A click on a row selects like any other search, and the ranking stays the front tab.
    EXPECT_EQ(window().currentMunicipalityCode(), window().session().lastFound()->code);
    EXPECT_EQ(window().mapPanel()->municipalitySelector->currentText(), QStringLiteral("Tomave"));
    EXPECT_EQ(tabs.tabWidget->currentWidget(), tabs.rankingTab);

    // Clearing the colouring hides the ranking tab.
    ASSERT_TRUE(window().mapPanel()->colourBy(QString()));
    EXPECT_FALSE(window().isTabSheetVisible(tabs.rankingTab));
    EXPECT_TRUE(watcher.texts.isEmpty());
}

} // namespace
