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

class SelectionFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform platform = fakePlatform(std::make_shared<FixedConnectionProbe>(true), opener_);
        platform.askSavePath = [this](QWidget*, const QString& proposed) {
            proposedNames_ << proposed;
            return saveFolder_.filePath(proposed);
        };
        platform.showPrintPreview = [this](QWidget*, const QString& title, std::function<void(QPrinter&)> paint,
                                           std::function<void()> saveAsPdf) {
            previews_ << title;
            printPaint_ = std::move(paint);
            printSave_ = std::move(saveAsPdf);
        };
        window_ = std::make_unique<TBase>(std::move(platform));
        window_->setProgramFolder(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER));
        window_->resize(1200, 800);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        ASSERT_GT(window_->mapPanel()->Map1->Layers().count(), 0) << "the map was not built";
    }

    TBase& window() { return *window_; }

    void pick(const QString& name)
    {
        const int index = window().mapPanel()->cxComboBox1->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        window().mapPanel()->cxComboBox1->setCurrentIndex(index);
        emit window().mapPanel()->cxComboBox1->activated(index);
    }

    QString agriculturalTitle() { return window().dataTabs()->cxSpreadSheet2->sheet().text({1, 1}); }

    // As a user types: once the suggestions open, the keys reach them first.
    void typeAndConfirm(const QString& text)
    {
        QLineEdit* edit = window().mapPanel()->cxComboBox1->lineEdit();
        edit->setFocus();
        edit->clear();
        for (const QChar c : text)
            QTest::keyClicks(keyTarget(edit), QString(c));
        QTest::keyClick(keyTarget(edit), Qt::Key_Return);
    }

    static QWidget* keyTarget(QWidget* focused)
    {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : focused;
    }

    bool waitForTitle(const QString& name)
    {
        return waitUntil([&] { return agriculturalTitle() == QStringLiteral("Municipio ") + name; }, 5000);
    }

    QString statusMessage() { return window().statusBar()->currentMessage(); }

    std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
    QTemporaryDir saveFolder_;
    QStringList proposedNames_;
    QStringList previews_;
    std::function<void(QPrinter&)> printPaint_;
    std::function<void()> printSave_;
    std::unique_ptr<TBase> window_;
};

TEST_F(SelectionFlow, PickingANameZoomsAndFillsTheTabsAfterTheHandlerReturns)
{
    ModalWatcher watcher;
    pick(QStringLiteral("Potosí"));

    // The handler has returned; the load waits for the event loop.
    EXPECT_TRUE(agriculturalTitle().isEmpty());
    EXPECT_EQ(window().currentMunicipalityCode(), "050101");
    EXPECT_EQ(window().tabCaption(window().dataTabs()->cxTabSheet1), "Datos Municipales");
    EXPECT_EQ(window().tabImage(window().dataTabs()->cxTabSheet1), 4);
    EXPECT_TRUE(window().mapPanel()->cxButton13->isVisibleTo(&window()));

    ASSERT_TRUE(waitForTitle(QStringLiteral("Potosí")));
    EXPECT_TRUE(window().isTabSheetVisible(window().dataTabs()->cxTabSheet2));
    EXPECT_EQ(window().dataTabs()->cxPageControl1->currentWidget(), window().dataTabs()->cxTabSheet1);

    const MapRectangle bounds = window().selectedShape().extent();
    const MapRectangle shown = window().mapPanel()->Map1->Extent();
    EXPECT_LE(shown.west(), bounds.west());
    EXPECT_GE(shown.east(), bounds.east());
    EXPECT_LE(shown.south(), bounds.south());
    EXPECT_GE(shown.north(), bounds.north());
    const QSize size = window().mapPanel()->Map1->size();
    EXPECT_EQ(window().mapPanel()->cxTrackBar1->value(),
              navigation::positionNearest(Viewport(shown, size).unitsPerPixel(),
                                          Viewport(window().mapPanel()->Map1->FullExtent(), size).unitsPerPixel()));
    EXPECT_TRUE(watcher.texts.isEmpty());
}

TEST_F(SelectionFlow, FichaIneHiddenOnlyForTheExceptionCodes)
{
    pick(QStringLiteral("Huarina"));
    EXPECT_EQ(window().currentMunicipalityCode(), "020203");
    EXPECT_FALSE(window().mapPanel()->cxButton13->isVisibleTo(&window()));
    pick(QStringLiteral("Sucre"));
    EXPECT_TRUE(window().mapPanel()->cxButton13->isVisibleTo(&window()));
}

TEST_F(SelectionFlow, UnknownOrQuotedNamesSaySoAndLeaveNoTraceOfThePreviousMunicipality)
{
    auto* factSheet = static_cast<RecordingBrowser*>(window().dataTabs()->WebBrowser1);
    for (const QString& name : {QStringLiteral("Ciudad Perdida"), QStringLiteral("Caiza 'D'"), QStringLiteral("x' OR '1'='1")}) {
        pick(QStringLiteral("Sucre"));
        ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
        EXPECT_TRUE(statusMessage().isEmpty());
        const MapRectangle before = window().mapPanel()->Map1->Extent();
        const int position = window().mapPanel()->cxTrackBar1->value();
        const QImage outlined = window().mapPanel()->Map1->grab().toImage();

        ModalWatcher watcher;
        window().setSelectorText(name);
        QTest::qWait(50);
        EXPECT_TRUE(watcher.texts.isEmpty()) << name.toStdString();
        EXPECT_EQ(statusMessage(), QString::fromUtf8("No se encontró el municipio «%1»").arg(name));
        EXPECT_TRUE(agriculturalTitle().isEmpty()) << name.toStdString();
        EXPECT_EQ(window().currentMunicipalityCode(), "010101");
        EXPECT_EQ(window().mapPanel()->Map1->Extent().center().x, before.center().x);
        EXPECT_EQ(window().mapPanel()->cxTrackBar1->value(), position);
        EXPECT_TRUE(window().selectedShape().isEmpty());
        EXPECT_NE(window().mapPanel()->Map1->grab().toImage(), outlined) << "the old outline is still drawn";
        for (QWidget* tab : {window().dataTabs()->cxTabSheet2, window().dataTabs()->cxTabSheet3,
                 window().dataTabs()->cxTabSheet4, window().dataTabs()->cxTabSheet5, window().dataTabs()->cxTabSheet6,
                 window().dataTabs()->cxTabSheet8, window().dataTabs()->cxTabSheet9})
            EXPECT_FALSE(window().isTabSheetVisible(tab)) << tab->objectName().toStdString();
        EXPECT_TRUE(factSheet->calls.last().endsWith("bases/buscar.html")) << factSheet->calls.last().toStdString();
        EXPECT_FALSE(window().mapPanel()->cxButton13->isVisibleTo(&window()));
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
    for (const auto& c : cases) {
        typeAndConfirm(QString::fromUtf8(c.typed));
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(window().mapPanel()->cxComboBox1->currentText(), name);
        ASSERT_TRUE(waitForTitle(name)) << c.typed;
        EXPECT_FALSE(window().selectedShape().isEmpty()) << c.typed;
        EXPECT_TRUE(statusMessage().isEmpty()) << c.typed;
    }
    // The search button forgives the same way.
    window().mapPanel()->cxComboBox1->setEditText(QStringLiteral("sucre"));
    window().mapPanel()->cxButton12->click();
    EXPECT_EQ(window().currentMunicipalityCode(), "010101");
    EXPECT_EQ(window().mapPanel()->cxComboBox1->currentText(), "Sucre");
}

TEST_F(SelectionFlow, TextThatSeveralNamesContainCommitsNothingAndOpensTheSuggestions)
{
    QAbstractItemView* suggestions = window().mapPanel()->cxComboBox1->lineEdit()->completer()->popup();
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"san", "Varios municipios contienen «san»: elija uno"},
        {"VILLA", "Varios municipios contienen «VILLA»: elija uno"},
        {"cobij", "Un municipio contiene «cobij»: elíjalo en la lista"},
    };
    for (const auto& c : cases) {
        suggestions->hide();
        typeAndConfirm(QString::fromUtf8(c.typed));
        EXPECT_TRUE(window().currentMunicipalityCode().isEmpty()) << c.typed;
        EXPECT_EQ(window().tabCaption(window().dataTabs()->cxTabSheet1), "  Video Tutorial   ") << c.typed;
        EXPECT_TRUE(suggestions->isVisible()) << c.typed;
        EXPECT_GE(suggestions->model()->rowCount(), 1) << c.typed;
        EXPECT_EQ(statusMessage(), QString::fromUtf8(c.message));
    }
    // Moving to a suggestion and confirming it picks that one.
    suggestions->hide();
    typeAndConfirm(QStringLiteral("cobij"));
    ASSERT_TRUE(suggestions->isVisible());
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
        typeAndConfirm(QString::fromUtf8(c.typed));
        EXPECT_EQ(window().currentMunicipalityCode(), QString::fromLatin1(c.code)) << c.typed;
        EXPECT_EQ(window().mapPanel()->cxComboBox1->currentText(), QString::fromUtf8(c.name));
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
    const MapRectangle fitted = window().mapPanel()->Map1->Extent();
    window().mapPanel()->cxButton2Click();
    window().mapPanel()->cxButton2Click();
    ASSERT_GT(window().mapPanel()->Map1->Extent().width(), fitted.width() * 3);
    QLineEdit* edit = window().mapPanel()->cxComboBox1->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NEAR(window().mapPanel()->Map1->Extent().width(), fitted.width(), fitted.width() * 1e-9);
    // Leaving the selector unchanged does not search.
    window().mapPanel()->cxButton2Click();
    const double zoomedOut = window().mapPanel()->Map1->Extent().width();
    emit edit->editingFinished();
    EXPECT_EQ(window().mapPanel()->Map1->Extent().width(), zoomedOut);
}

TEST_F(SelectionFlow, CtrlFTakesTheCursorToTheSelectorFromAnywhere)
{
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    window().dataTabs()->cxPageControl1->setCurrentWidget(window().dataTabs()->cxTabSheet2);
    window().dataTabs()->cxSpreadSheet2->setFocus();
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* edit = window().mapPanel()->cxComboBox1->lineEdit();
    ASSERT_TRUE(waitUntil([&] { return edit->hasFocus(); }, 2000));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Sucre"));
    // From the selector itself, after a search that found nothing: the text is selected again.
    QTest::keyClicks(edit, QStringLiteral("0101"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0101"));
}

// After a selection the whole municipality shows within the map's uncovered part, at any
// window size and beside a legend.
TEST_F(SelectionFlow, TheWholeMunicipalityIsInView)
{
    MapPanel& panel = *window().mapPanel();
    const auto uncovered = [&] {
        const QPoint origin = panel.Map1->mapTo(&panel, QPoint());
        QRectF free = panel.Map1->rect();
        free.setTop(panel.thematicBar->geometry().bottom() - origin.y());
        free.setRight(std::min(panel.cxTrackBar1->geometry().left(), panel.cxButton4->geometry().left()) - origin.x());
        return free;
    };
    const struct {
        QSize window;
        const char* indicator;
    } scenes[] = {{{1200, 800}, ""}, {{1024, 700}, ""}, {{1600, 700}, "eventos_extremos"}};
    for (const auto& scene : scenes) {
        window().resize(scene.window);
        ASSERT_TRUE(panel.colourBy(QString::fromLatin1(scene.indicator)));
        QTest::qWait(50);
        for (const char* name : {"Sucre", "El Alto", "Cobija", "Uyuni (Thola Pampa)", "Cliza", "Tarata",
                                 "Nuestra Señora de La Paz"}) {
            pick(QString::fromUtf8(name));
            const MapRectangle bounds = window().selectedShape().extent();
            const Viewport view = panel.Map1->model().viewport();
            const QRectF outline(view.toPixel(bounds.west(), bounds.north()), view.toPixel(bounds.east(), bounds.south()));
            EXPECT_TRUE(uncovered().contains(outline)) << name << " in " << scene.window.width();
            EXPECT_FALSE(outline.intersects(panel.Map1->legendBox())) << name << " under the legend";
            // Not a country view for a small municipality: the outline fills much of the free part.
            if (panel.Map1->legendBox().isEmpty())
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
    const QPointF pointer(180, 220);
    const MapPoint before = panel.Map1->toMapPoint(pointer.x(), pointer.y());
    const double widthBefore = panel.Map1->Extent().width();
    const int position = panel.cxTrackBar1->value();
    const auto roll = [&](int distance) {
        QWheelEvent wheel(pointer, panel.Map1->mapToGlobal(pointer), QPoint(), QPoint(0, distance), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel.Map1, &wheel);
    };
    roll(120); // away from the user: closer
    EXPECT_NEAR(panel.Map1->Extent().width(), widthBefore / 2, widthBefore * 1e-9);
    EXPECT_EQ(panel.cxTrackBar1->value(), position - 1);
    const MapPoint after = panel.Map1->toMapPoint(pointer.x(), pointer.y());
    EXPECT_NEAR(after.x, before.x, widthBefore * 1e-6);
    EXPECT_NEAR(after.y, before.y, widthBefore * 1e-6);
    EXPECT_TRUE(panel.Label1->text().startsWith(QStringLiteral("Latitud"))) << "the readout follows without a move";
    roll(-120);
    roll(-120);
    EXPECT_NEAR(panel.Map1->Extent().width(), widthBefore * 2, widthBefore * 1e-9);
    EXPECT_EQ(panel.cxTrackBar1->value(), position + 1);

    // Identify: the button stays pressed and the pointer changes until a municipality is clicked.
    EXPECT_FALSE(panel.cxButton7->isChecked());
    panel.cxButton7->click();
    EXPECT_TRUE(panel.cxButton7->isChecked());
    EXPECT_EQ(panel.Map1->cursor().shape(), Qt::PointingHandCursor);
    panel.cxButton7->click();
    EXPECT_FALSE(panel.cxButton7->isChecked()) << "a second press leaves the mode";
    panel.cxButton7->click();
    const Viewport view = panel.Map1->model().viewport();
    const MapPoint inSucre = window().selectedShape().extent().center();
    QTest::mouseClick(panel.Map1, Qt::LeftButton, {}, view.toPixel(inSucre.x, inSucre.y).toPoint());
    EXPECT_FALSE(panel.cxButton7->isChecked());
    EXPECT_EQ(panel.Map1->cursor().shape(), Qt::OpenHandCursor);
    for (QPushButton* button : {panel.cxButton1, panel.cxButton2, panel.cxButton3, panel.cxButton4, panel.cxButton5,
                                panel.cxButton6, panel.cxButton7})
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
}

TEST_F(SelectionFlow, TheMenusHoldEveryCommand)
{
    QStringList found;
    for (QAction* menu : window().menuBar()->actions()) {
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
    EXPECT_FALSE(exportRanking->isEnabled()) << "no ranking yet";
    ASSERT_TRUE(window().mapPanel()->colourBy(QStringLiteral("eventos_extremos")));
    EXPECT_TRUE(exportRanking->isEnabled());
    window().findChild<QAction*>(QStringLiteral("Departamentos"))->trigger();
    EXPECT_TRUE(window().mapPanel()->thematicBar->chosenId().isEmpty());
    EXPECT_FALSE(exportRanking->isEnabled());
}

TEST_F(SelectionFlow, APlanWithoutAPdfViewerSaysWhereItIsAndOpensItsFolder)
{
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    QPushButton* pdm = window().mapPanel()->cxButton14;
    ASSERT_TRUE(pdm->isVisibleTo(&window()));
    pdm->click();
    ASSERT_EQ(opener_->opened.size(), 1);
    const QString plan = opener_->opened.first().toLocalFile();
    EXPECT_TRUE(plan.endsWith(QStringLiteral("pdms/010101.pdf"))) << plan.toStdString();

    opener_->opensLocalFiles = false;
    ModalWatcher watcher;
    watcher.press = QStringLiteral("Abrir la carpeta");
    pdm->click();
    ASSERT_TRUE(waitUntil([&] { return !watcher.texts.isEmpty(); }, 2000));
    EXPECT_TRUE(watcher.texts.first().contains(QDir::toNativeSeparators(plan))) << watcher.texts.first().toStdString();
    ASSERT_EQ(opener_->opened.size(), 3);
    EXPECT_EQ(opener_->opened.last(), QUrl::fromLocalFile(QFileInfo(plan).absolutePath()));
}

TEST(WindowSettings, PlaceSelectionAndColouringComeBackInTheNextSession)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("ruvel.ini"));
    const auto open = [&] {
        Platform platform = fakePlatform();
        platform.settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
        auto window = std::make_unique<TBase>(std::move(platform));
        window->setProgramFolder(QStringLiteral(RUVEL_SAMPLE_PROGRAM_FOLDER));
        return window;
    };
    {
        auto first = open();
        first->resize(1100, 720);
        first->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
        first->setSelectorText(QStringLiteral("Tarata"));
        first->mapPanel()->thematicBar->ClasesPor->setCurrentIndex(2);
        ASSERT_TRUE(first->mapPanel()->colourBy(QStringLiteral("eventos_extremos")));
        first->close();
    }
    auto second = open();
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    EXPECT_EQ(second->size(), QSize(1100, 720));
    EXPECT_EQ(second->currentMunicipalityCode(), "030401");
    EXPECT_EQ(second->mapPanel()->thematicBar->chosenId(), QStringLiteral("eventos_extremos"));
    EXPECT_EQ(second->mapPanel()->thematicBar->method(), ClassMethod::NaturalBreaks);
}

TEST_F(SelectionFlow, EachLoadFillsTheCodeCurrentWhenItRuns)
{
    window().setSelectorText(QStringLiteral("Sucre"));
    window().setSelectorText(QStringLiteral("Potosí"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Potosí")));
    QTest::qWait(50);
    EXPECT_EQ(agriculturalTitle(), QStringLiteral("Municipio Potosí"));
    EXPECT_EQ(window().currentMunicipalityCode(), "050101");
}

TEST_F(SelectionFlow, ActiveWebMapIsRecentredOnTheMunicipality)
{
    auto* webMap = static_cast<RecordingBrowser*>(window().mapPanel()->WebBrowser3);
    pick(QStringLiteral("Sucre"));
    EXPECT_FALSE(webMap->calls.last().startsWith("script")) << "the hidden web map was touched";

    window().mapPanel()->cxButton9->click();
    EXPECT_EQ(window().mapPanel()->cxButton9->property("skinName").toString(), "GlassOceans");
    EXPECT_TRUE(window().mapPanel()->cxButton8->property("skinName").toString().isEmpty());
    webMap->calls.clear();
    pick(QStringLiteral("Potosí"));
    ASSERT_EQ(webMap->calls.size(), 1);
    const MapPoint centre = window().mapPanel()->Map1->Extent().center();
    EXPECT_EQ(webMap->calls.first(), QStringLiteral("script GotoLatLng(%1,%2)")
                                         .arg(QString::asprintf("%4.4f", centre.y), QString::asprintf("%4.4f", centre.x)));
    window().mapPanel()->cxButton8->click();
    EXPECT_EQ(window().mapPanel()->cxButton8->property("skinName").toString(), "GlassOceans");
    EXPECT_TRUE(window().mapPanel()->Map1->isVisible());
}

TEST_F(SelectionFlow, CtrlSSavesTheShownTablesOnceAMunicipalityIsSelected)
{
    const QString noMunicipality = QString::fromUtf8("Elija primero un municipio: no hay tablas que guardar.");
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(proposedNames_.isEmpty());
    EXPECT_EQ(statusMessage(), noMunicipality);

    // After a search that found nothing, the previous municipality's name is not offered.
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    window().setSelectorText(QStringLiteral("Ciudad Perdida"));
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(proposedNames_.isEmpty());
    EXPECT_EQ(statusMessage(), noMunicipality);

    pick(QStringLiteral("Potosí"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Potosí")));
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(proposedNames_, QStringList{"050101 Potosí.xlsx"});
    QFile saved(saveFolder_.filePath(proposedNames_.first()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(2), "PK"); // a zip container, as every .xlsx is
    EXPECT_EQ(statusMessage(), QStringLiteral("Guardado en ") + QDir::toNativeSeparators(saved.fileName()));
}

TEST_F(SelectionFlow, CtrlPPreviewsTheProfileOfTheShownMunicipalityAndSavesItAsPdf)
{
    ModalWatcher watcher;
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
    printPaint_(printer);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 10000);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);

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
    ASSERT_TRUE(waitUntil([&] { return !panel.Map1->isFlashing(); }, 5000));
    const QImage departments = panel.Map1->grab().toImage();

    ASSERT_TRUE(panel.colourBy(QStringLiteral("eventos_extremos")));
    QTest::qWait(50);
    const QImage coloured = panel.Map1->grab().toImage();
    EXPECT_NE(coloured, departments);
    const QPoint centre = panel.Map1->rect().center();
    QTest::mouseMove(panel.Map1, centre);
    EXPECT_TRUE(panel.Label1->text().endsWith(QStringLiteral(" eventos")) || panel.Label1->text().endsWith("Sin datos"))
        << panel.Label1->text().toStdString();
    EXPECT_FALSE(window().selectedShape().isEmpty()) << "the selection stays outlined";

    EXPECT_FALSE(panel.colourBy(QStringLiteral("no_existe")));
    ASSERT_TRUE(panel.colourBy(QString()));
    ASSERT_TRUE(waitUntil([&] { return panel.Map1->grab().toImage() == departments; }, 5000));
    QTest::mouseMove(panel.Map1, centre + QPoint(1, 0));
    EXPECT_TRUE(panel.Label1->text().startsWith(QStringLiteral("Latitud")));
    EXPECT_FALSE(panel.Label1->text().contains(QStringLiteral("eventos")));
    EXPECT_TRUE(watcher.texts.isEmpty());
}

TEST_F(SelectionFlow, TheRankingFollowsTheColoursAndLeadsBackToTheOrdinarySelection)
{
    ModalWatcher watcher;
    DataTabs& tabs = *window().dataTabs();
    RankingPage& ranking = *tabs.rankingPage;
    EXPECT_FALSE(window().isTabSheetVisible(tabs.RankingNacional)) << "no indicator, no ranking";

    // A number of a table colours the map by its indicator; a label offers nothing.
    pick(QStringLiteral("Sucre"));
    ASSERT_TRUE(waitForTitle(QStringLiteral("Sucre")));
    tabs.cxPageControl1->setCurrentWidget(tabs.cxTabSheet3);
    SheetGrid& livestock = *tabs.cxSpreadSheet3;
    const auto rightClick = [&](CellRef cell) {
        livestock.scrollTo(livestock.model()->index(cell.row, cell.column));
        QTest::mouseClick(livestock.viewport(), Qt::RightButton, {},
                          livestock.visualRect(livestock.model()->index(cell.row, cell.column)).center());
    };
    const Indicator headCount = *std::find_if(indicatorCatalogue().begin(), indicatorCatalogue().end(),
                                              [](const Indicator& i) { return i.id == "cabezas_ganado"; });
    const std::optional<CellRef> total = indicatorCell(livestock.sheet(), headCount);
    ASSERT_TRUE(total);
    rightClick({1, total->row});
    EXPECT_FALSE(tabs.PopupMenu1->isVisible()) << "a label is no indicator's number";
    rightClick(*total);
    ASSERT_TRUE(tabs.PopupMenu1->isVisible());
    EXPECT_TRUE(tabs.ColorearMapa->isVisible());
    EXPECT_FALSE(tabs.Copiar1->isVisible()) << "this table has no copy menu";
    tabs.PopupMenu1->hide();
    tabs.ColorearMapa->trigger();
    EXPECT_EQ(window().mapPanel()->thematicBar->chosenId(), QStringLiteral("cabezas_ganado"));

    // The ranking: every municipality, by department and by typed name, sortable.
    ASSERT_TRUE(window().isTabSheetVisible(tabs.RankingNacional));
    QAbstractItemModel& shown = *ranking.RankingTabla->model();
    EXPECT_EQ(shown.rowCount(), 337);
    EXPECT_EQ(shown.index(0, 0).data().toInt(), 1);
    ranking.RankingDepartamento->setCurrentIndex(ranking.RankingDepartamento->findText(QStringLiteral("Potosí")));
    const int inPotosi = shown.rowCount();
    EXPECT_GT(inPotosi, 30);
    EXPECT_LT(inPotosi, 337);
    for (int row = 0; row < inPotosi; ++row)
        EXPECT_EQ(shown.index(row, 2).data().toString(), QStringLiteral("Potosí"));
    QTest::keyClicks(ranking.RankingBuscar, QStringLiteral("tomave"));
    ASSERT_EQ(shown.rowCount(), 1);
    EXPECT_EQ(shown.index(0, 1).data().toString(), QStringLiteral("Tomave"));

    // Ctrl+S on the ranking saves the rows shown, in their order, and says how they were chosen.
    tabs.cxPageControl1->setCurrentWidget(tabs.RankingNacional);
    window().activateWindow();
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(proposedNames_, QStringList{"Ranking Total de cabezas de ganado - Potosí.xlsx"});
    ASSERT_EQ(ranking.rowsToSave().size(), 1);
    EXPECT_EQ(ranking.rowsToSave().first().municipality.name, QStringLiteral("Tomave"));
    QFile saved(saveFolder_.filePath(proposedNames_.first()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(2), "PK");
    EXPECT_EQ(ranking.filterText(), QString::fromUtf8("Departamento: Potosí; Municipios cuyo nombre contiene «tomave»"));
    ranking.RankingBuscar->clear();
    ranking.RankingTabla->sortByColumn(RankingModel::Position, Qt::DescendingOrder);
    const QList<RankingRow> reversed = ranking.rowsToSave();
    ASSERT_EQ(reversed.size(), inPotosi);
    EXPECT_EQ(reversed.first().municipality.name, shown.index(0, 1).data().toString()) << "the order shown";
    ranking.RankingTabla->sortByColumn(RankingModel::Position, Qt::AscendingOrder);
    QTest::keyClicks(ranking.RankingBuscar, QStringLiteral("tomave"));

    // A row's click is the ordinary selection, and the ranking stays in front.
    QTest::mouseClick(ranking.RankingTabla->viewport(), Qt::LeftButton, {},
                      ranking.RankingTabla->visualRect(shown.index(0, 1)).center());
    ASSERT_TRUE(waitForTitle(QStringLiteral("Tomave")));
    EXPECT_EQ(window().currentMunicipalityCode(), window().session().lastFound()->code);
    EXPECT_EQ(window().mapPanel()->cxComboBox1->currentText(), QStringLiteral("Tomave"));
    EXPECT_EQ(tabs.cxPageControl1->currentWidget(), tabs.RankingNacional);

    ASSERT_TRUE(window().mapPanel()->colourBy(QString()));
    EXPECT_FALSE(window().isTabSheetVisible(tabs.RankingNacional));
    EXPECT_TRUE(watcher.texts.isEmpty());
}

} // namespace
