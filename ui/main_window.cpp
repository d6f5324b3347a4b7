/*
 * Builds the main window: a ribbon on top, then a splitter with the map panel on the left and the
 * data tabs on the right, then the status bar. The session is made on the map panel's map model.
 * The data tabs hold a reference to that session, and setProgramFolder forwards the folder to the
 * data tabs, so these objects must be created in that order. The map itself is built only on the
 * first show. If building fails, the start page, the connection check and the restored choices are
 * all skipped. Key releases that no child control takes are checked for Ctrl+Alt+Z.
 */
#include "ui/main_window.h"

#include "core/report/municipal_profile.h"

#include "ui/about_dialog.h"
#include "ui/artwork.h"
#include "ui/dedication_dialog.h"
#include "ui/error_report.h"
#include "ui/map_control.h"
#include "ui/widget_naming.h"
#include "core/records/data_folder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kCaption[] = "Ruvel 2012 - Tamboral";
const int kDesignMapPanelWidth = 600;
const char kNoConnectionFirst[] = "Ruvel es una aplicación que requiere conexión a Internet.";
const char kNoConnectionSecond[] = "Mientras no tenga conexión, los datos se restringirán a registros reducidos.";

} // namespace

MainWindow::MainWindow(Platform platform, QWidget* parent) : QMainWindow(parent), platform_(std::move(platform))
{
    setObjectName(QStringLiteral("Base"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setGeometry(100, 112, 1239, 617);
    const DataFolder data = locateDataFolder(QCoreApplication::applicationDirPath());

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildRibbon();
    layout->addWidget(ribbon);
    splitter = named(new QSplitter(Qt::Horizontal, central), "cxSplitter1");
    splitter->setHandleWidth(8);
    splitter->setChildrenCollapsible(false);
    // Must come before the session, which takes the map panel's map view model.
    mapPanel_ = new MapPanel(platform_, this);
    session_ = new MunicipalitySession(mapPanel_->mapView->model(), this);
    // Must come after the session, which the data tabs keep by reference.
    dataTabs_ = new DataTabs(platform_, *session_, this);
    // Can only run now, because setProgramFolder forwards the folder to dataTabs_.
    setProgramFolder(data.path);
    splitter->addWidget(mapPanel_);
    splitter->addWidget(dataTabs_);
    // A larger window gives the map its share too.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // The map gets its design width of 600. The tabs get 1239 - 600 - 8 = 631, where 8 is the
    // handle width, so the three parts fill the design width of 1239.
    splitter->setSizes({kDesignMapPanelWidth, 1239 - kDesignMapPanelWidth - 8});
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    connect(aboutButton, &QToolButton::clicked, this,
            [this] { reportingErrors(this, [this] { showAbout(); }); });
    wireSelectionEvents();
    buildMenus();
    // Runs after the design geometry was set, so a restored place replaces it.
    restoreWindowPlace();

    // An error here is shown in a box, but the constructor still completes and the window is still
    // built.
    reportingErrors(this, [this] { prepareStartPages(); });
}

MainWindow::~MainWindow()
{
    // Closing moves the focus out of the selector, whose signals would then run a search in a
    // window whose members are already destroyed: no child reaches the window from here on.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// The folder is stored in the data tabs. The profile is dropped so that the next print builds one
// for the new folder.
void MainWindow::setProgramFolder(const QString& folder)
{
    dataTabs_->setProgramFolder(folder);
    profile_.reset();

    // Synthetic figures must never pass for real ones, whatever the status bar says meanwhile.
    auto* sampleData = statusBar()->findChild<QLabel*>(QStringLiteral("DatosDeEjemplo"));
    // The label is found again by its object name, so repeated calls reuse one label instead of
    // adding another to the status bar.
    if (!sampleData) {
        sampleData = named(new QLabel(QString::fromUtf8(kSampleDataNote), statusBar()), "DatosDeEjemplo");
        sampleData->setStyleSheet(QStringLiteral("color: #b71c1c; font-weight: bold;"));
        statusBar()->addPermanentWidget(sampleData);
    }
    // The note shows only while the folder is a sample-data folder, and is hidden again after
    // switching to a real one.
    sampleData->setVisible(isSampleDataFolder(folder));
}

void MainWindow::prepareStartPages()
{
    dataTabs_->showStart();
    mapPanel_->loadWebMapPage();
}

void MainWindow::showFirstTime()
{
    mapPanel_->resetZoomPosition();
    // programFolder() ends with a separator, so this is the "bases" folder inside it. On failure
    // nothing further is prepared.
    if (!mapPanel_->buildMap(programFolder() + QStringLiteral("bases")))
        return;
    dataTabs_->openStartPage();
    mapPanel_->municipalitySelector->setFocus();
    checkConnection();
    // Once the map is built, the fact sheet tab is brought to the front, whatever tab was current
    // before.
    dataTabs_->tabWidget->setCurrentWidget(dataTabs_->tabPage(PanelTab::FactSheet));
    // Runs last, so the restored choices act on a built map and a ready start page.
    restoreLastChoices();
}

void MainWindow::buildRibbon()
{
    ribbon = named(new QWidget(this), "dxRibbon1");
    ribbon->setFixedHeight(60);
    ribbon->setAutoFillBackground(true);
    // The selectors are scoped by the object name, so the dark gradient and the light text apply
    // only to the ribbon and its labels.
    ribbon->setStyleSheet(QStringLiteral(
        "#dxRibbon1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #0d0d0d); }"
        "#dxRibbon1 QLabel { color: #f0f0f0; }"));
    auto* layout = new QHBoxLayout(ribbon);
    layout->setContentsMargins(8, 4, 8, 4);

    ribbonBar = named(new QWidget(ribbon), "dxBarManager1Bar3");
    auto* barLayout = new QHBoxLayout(ribbonBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    aboutButton = named(new QToolButton(ribbonBar), "dxBarLargeButton1");
    aboutButton->setIcon(artwork::ribbonIcon());
    aboutButton->setIconSize(QSize(16, 16));
    aboutButton->setFixedWidth(25);
    aboutButton->setAutoRaise(true);
    aboutButton->setToolTip(QStringLiteral("Acerca de Ruvel"));
    barLayout->addWidget(aboutButton);
    layout->addWidget(ribbonBar, 0, Qt::AlignTop);

    auto* title = new QLabel(QString::fromUtf8(kCaption), ribbon);
    title->setFont(pixelFont(QStringLiteral("Calibri"), 15));
    layout->addWidget(title, 1, Qt::AlignCenter);
    // Matches the about button's fixed width of 25, so the title stays centred between equal
    // margins.
    layout->addSpacing(25);
}

// The warning waits for the probe's answer, so the window is never held up by the network.
void MainWindow::checkConnection()
{
    platform_.connection->check(this, [this](bool connected) {
        // When the connection is up, nothing is shown.
        if (connected)
            return;
        // The two sentences are joined with a carriage return (QChar 13).
        QMessageBox::warning(this, QStringLiteral("Advertencia"),
                             QString::fromUtf8(kNoConnectionFirst) + QChar(13) + QString::fromUtf8(kNoConnectionSecond));
        // The warning is modal, so the map is marked offline only after the user closes it.
        mapPanel_->markOffline();
    });
}

void MainWindow::handleKeyRelease(int key, Qt::KeyboardModifiers modifiers)
{
    // The modifiers must match exactly: Ctrl+Alt+Shift+Z does not open the dialog.
    if (key == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::AltModifier))
        TDedicatoriaa::showModal();
}

void MainWindow::showAbout()
{
    TAcercade::showModal();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Later shows, such as restoring from a minimised state, must not rebuild the map or repeat
    // the connection check.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    reportingErrors(this, [this] { showFirstTime(); });
}

// Key releases reach the window itself only while no child control holds the focus.
void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    // A focused child gets the normal handling. Only with no focus, or with the focus on the
    // window itself, is the shortcut checked.
    if (focus && focus != this)
        return QMainWindow::keyReleaseEvent(event);
    reportingErrors(this, [&] { handleKeyRelease(event->key(), event->modifiers()); });
}
