#include "ui/main_window.h"

#include "ui/about_dialog.h"
#include "ui/artwork.h"
#include "ui/browser_widget.h"
#include "ui/dedication_dialog.h"
#include "ui/error_report.h"
#include "ui/municipality_names.h"
#include "ui/name_completer.h"
#include "ui/wrapping_tab_bar.h"
#include "ui/map_control.h"
#include "core/records/data_folder.h"
#include "ui/sheet_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kCaption[] = "Ruvel 2012 - Tamboral";
const char kSearchHint[] = "Buscar Municipio";
const char kStartCaption[] = "  Video Tutorial   ";
const int kStartImage = 16;
const int kDesignMapPanelWidth = 600;
const int kMinimumMapPanelWidth = 510;
const char kNoConnectionFirst[] = "Ruvel es una aplicación que requiere conexión a Internet.";
const char kNoConnectionSecond[] = "Mientras no tenga conexión, los datos se restringirán a registros reducidos.";
const char kWebMapOffline[] = "Sin conexión a Internet: el mapa web no está disponible.";
const char kFichaIneOffline[] = "Sin conexión a Internet: la Ficha INE no está disponible.";

// The navigation pad floats over the map, anchored to the panel's top-right corner.
struct PadPlacement {
    const char* name;
    QRect designBounds; // in the 600-pixel-wide design panel
};
const PadPlacement kPad[] = {
    {"cxTrackBar1", QRect(522, 170, 33, 153)}, {"cxButton1", QRect(526, 144, 25, 25)},
    {"cxButton2", QRect(526, 324, 25, 25)},    {"cxButton3", QRect(526, 56, 25, 25)},
    {"cxButton4", QRect(502, 80, 25, 25)},     {"cxButton7", QRect(526, 80, 25, 25)},
    {"cxButton5", QRect(550, 80, 25, 25)},     {"cxButton6", QRect(526, 104, 25, 25)},
};

QFont pixelFont(const QString& family, int pixelSize, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* padButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon = {})
{
    auto* button = named(new QPushButton(text, parent), name);
    button->setIcon(icon);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TBase::TBase(Platform platform, QWidget* parent) : QMainWindow(parent), platform_(std::move(platform))
{
    setObjectName(QStringLiteral("Base"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setGeometry(100, 112, 1239, 617);
    const DataFolder data = locateDataFolder(QCoreApplication::applicationDirPath());
    setProgramFolder(data.path, data.shared);
    cxImageListLarge = artwork::tabImages();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildRibbon();
    layout->addWidget(dxRibbon1);
    cxSplitter1 = named(new QSplitter(Qt::Horizontal, central), "cxSplitter1");
    cxSplitter1->setHandleWidth(8);
    cxSplitter1->setChildrenCollapsible(false);
    cxSplitter1->addWidget(buildMapPanel());
    session_ = new MunicipalitySession(Map1->model(), this);
    cxSplitter1->addWidget(buildDataPanel());
    cxSplitter1->setStretchFactor(0, 0);
    cxSplitter1->setStretchFactor(1, 1);
    cxSplitter1->setSizes({kDesignMapPanelWidth, 1239 - kDesignMapPanelWidth - 8});
    layout->addWidget(cxSplitter1, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Copiar1 = named(PopupMenu1->addAction(QStringLiteral("Copiar")), "Copiar1");

    connect(dxBarLargeButton1, &QToolButton::clicked, this,
            [this] { reportingErrors(this, [this] { dxBarLargeButton1Click(); }); });
    wireMapEvents();
    wireSelectionEvents();
    wirePanelEvents();
    wireReportEvents();

    reportingErrors(this, [this] { FormCreate(); });
}

TBase::~TBase()
{
    // Closing moves the focus out of the selector, whose signals would then run a search in a
    // window whose members are already destroyed: no child reaches the window from here on.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void TBase::setProgramFolder(const QString& folder, bool shared)
{
    programFolder_ = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    programFolderShared_ = shared;
}

void TBase::buildRibbon()
{
    dxRibbon1 = named(new QWidget(this), "dxRibbon1");
    dxRibbon1->setFixedHeight(60);
    dxRibbon1->setAutoFillBackground(true);
    dxRibbon1->setStyleSheet(QStringLiteral(
        "#dxRibbon1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #0d0d0d); }"
        "#dxRibbon1 QLabel { color: #f0f0f0; }"));
    auto* layout = new QHBoxLayout(dxRibbon1);
    layout->setContentsMargins(8, 4, 8, 4);

    dxBarManager1Bar3 = named(new QWidget(dxRibbon1), "dxBarManager1Bar3");
    auto* barLayout = new QHBoxLayout(dxBarManager1Bar3);
    barLayout->setContentsMargins(0, 0, 0, 0);
    dxBarLargeButton1 = named(new QToolButton(dxBarManager1Bar3), "dxBarLargeButton1");
    dxBarLargeButton1->setIcon(artwork::ribbonIcon());
    dxBarLargeButton1->setIconSize(QSize(16, 16));
    dxBarLargeButton1->setFixedWidth(25);
    dxBarLargeButton1->setAutoRaise(true);
    dxBarLargeButton1->setToolTip(QStringLiteral("Acerca de Ruvel"));
    barLayout->addWidget(dxBarLargeButton1);
    layout->addWidget(dxBarManager1Bar3, 0, Qt::AlignTop);

    auto* title = new QLabel(QString::fromUtf8(kCaption), dxRibbon1);
    title->setFont(pixelFont(QStringLiteral("Calibri"), 15));
    layout->addWidget(title, 1, Qt::AlignCenter);
    layout->addSpacing(25);
}

QWidget* TBase::buildMapPanel()
{
    Panel1 = named(new QWidget(this), "Panel1");
    Panel1->setMinimumWidth(kMinimumMapPanelWidth);
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildSearchBar());

    MapArea = named(new QWidget(Panel1), "MapArea");
    auto* stack = new QGridLayout(MapArea);
    stack->setContentsMargins(0, 0, 0, 0);
    Map1 = named(new MapControl(MapArea), "Map1");
    WebBrowser3 = named(platform_.makeBrowser(MapArea), "WebBrowser3");
    stack->addWidget(Map1, 0, 0);
    stack->addWidget(WebBrowser3, 0, 0);
    layout->addWidget(MapArea, 1);
    layout->addWidget(buildStatusStrip());

    buildNavigationPad(Panel1);
    Panel1->installEventFilter(this);
    return Panel1;
}

QWidget* TBase::buildSearchBar()
{
    Panel2 = named(new QWidget(Panel1), "Panel2");
    Panel2->setFixedHeight(41);

    Label2 = named(new QLabel(QStringLiteral("Municipio de:"), Panel2), "Label2");
    Label2->setFont(pixelFont(QStringLiteral("Calibri"), 15));
    Label2->move(12, 10);

    cxComboBox1 = named(new QComboBox(Panel2), "cxComboBox1");
    cxComboBox1->setEditable(true);
    cxComboBox1->setInsertPolicy(QComboBox::NoInsert);
    cxComboBox1->setFont(pixelFont(QStringLiteral("Calibri"), 15, true));
    cxComboBox1->setToolTip(QString::fromUtf8(kSearchHint));
    cxComboBox1->setMaxVisibleItems(20);
    cxComboBox1->addItems(municipalityNames());
    cxComboBox1->setCurrentIndex(-1);
    cxComboBox1->setGeometry(104, 7, 249, 28);
    installNameCompleter(cxComboBox1);
    connect(cxComboBox1, &QComboBox::activated, this, [this] { commitSelectorValue(true); });
    connect(cxComboBox1->lineEdit(), &QLineEdit::returnPressed, this, [this] { commitSelectorValue(true); });
    connect(cxComboBox1->lineEdit(), &QLineEdit::editingFinished, this, [this] { commitSelectorValue(false); });

    cxButton12 = padButton(Panel2, "cxButton12", QString(), artwork::glyph(artwork::Glyph::Magnifier));
    cxButton12->setToolTip(QString::fromUtf8(kSearchHint));
    cxButton12->setGeometry(352, 6, 28, 28);

    cxButton8 = named(new QPushButton(QStringLiteral("Vista SIG"), Panel2), "cxButton8");
    cxButton8->setGeometry(382, 8, 65, 25);
    cxButton9 = named(new QPushButton(QStringLiteral("Vista Mapa Web"), Panel2), "cxButton9");
    cxButton9->setGeometry(448, 8, 105, 25);
    return Panel2;
}

QWidget* TBase::buildStatusStrip()
{
    Panel5 = named(new QWidget(Panel1), "Panel5");
    Panel5->setFixedHeight(26);
    Label1 = named(new QLabel(Panel5), "Label1");
    Label1->setGeometry(84, 6, 330, 15);
    cxButton14 = named(new QPushButton(QStringLiteral("PDM"), Panel5), "cxButton14");
    cxButton14->setGeometry(426, 2, 85, 22);
    cxButton13 = named(new QPushButton(QStringLiteral("Ficha INE"), Panel5), "cxButton13");
    cxButton13->setGeometry(514, 2, 85, 22);
    cxButton14->hide();
    cxButton13->hide();
    return Panel5;
}

void TBase::buildNavigationPad(QWidget* mapPanel)
{
    cxTrackBar1 = named(new QSlider(Qt::Vertical, mapPanel), "cxTrackBar1");
    cxTrackBar1->setRange(0, 9);
    cxTrackBar1->setValue(9);
    cxTrackBar1->setPageStep(1);
    cxTrackBar1->setInvertedAppearance(true); // position 0, the deepest zoom, next to "+"
    cxTrackBar1->setInvertedControls(true);   // so the Up key moves the handle up, towards "+"
    cxTrackBar1->setTickPosition(QSlider::TicksBothSides);
    cxTrackBar1->setTickInterval(1);

    cxButton1 = padButton(mapPanel, "cxButton1", QStringLiteral("+"));
    cxButton2 = padButton(mapPanel, "cxButton2", QStringLiteral("-"));
    cxButton3 = padButton(mapPanel, "cxButton3", QString(), artwork::glyph(artwork::Glyph::Up));
    cxButton4 = padButton(mapPanel, "cxButton4", QString(), artwork::glyph(artwork::Glyph::Left));
    cxButton7 = padButton(mapPanel, "cxButton7", QString(), artwork::glyph(artwork::Glyph::Pointer));
    cxButton5 = padButton(mapPanel, "cxButton5", QString(), artwork::glyph(artwork::Glyph::Right));
    cxButton6 = padButton(mapPanel, "cxButton6", QString(), artwork::glyph(artwork::Glyph::Down));
    placeNavigationPad();
}

void TBase::placeNavigationPad()
{
    const int shift = Panel1->width() - kDesignMapPanelWidth;
    for (const PadPlacement& placement : kPad) {
        auto* control = Panel1->findChild<QWidget*>(QString::fromLatin1(placement.name), Qt::FindDirectChildrenOnly);
        control->setGeometry(placement.designBounds.translated(shift, 0));
        control->raise();
    }
}

QWidget* TBase::buildDataPanel()
{
    Panel3 = named(new QWidget(this), "Panel3");
    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(0, 0, 0, 0);
    cxPageControl1 = named(new WrappingTabWidget(Panel3), "cxPageControl1");
    cxPageControl1->setIconSize(QSize(32, 32));
    cxPageControl1->tabBar()->setExpanding(false);
    layout->addWidget(cxPageControl1);

    for (const TabEntry& entry : kTabTable) {
        QWidget* page = named(new QWidget(cxPageControl1), entry.objectName);
        tabPages_[std::size_t(entry.tab)] = page;
        cxPageControl1->addTab(page, QString::fromUtf8(entry.caption));
        setTabImage(page, entry.image);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        if (entry.kind == TabKind::WebPage) {
            BrowserWidget* browser = named(platform_.makeBrowser(page), entry.contentName);
            pageLayout->addWidget(browser);
            browsers_[std::size_t(entry.tab)] = browser;
        } else {
            SheetGrid* grid = named(new SheetGrid(page), entry.contentName);
            grid->setGridLinesShown(entry.gridLines);
            pageLayout->addWidget(grid);
            sheetGrids_[std::size_t(entry.tab)] = grid;
        }
    }
    // The spreadsheet and browser names under which the handlers know the tabs' contents.
    cxTabSheet1 = tabPage(PanelTab::FactSheet);
    cxTabSheet2 = tabPage(PanelTab::Agricultural);
    cxTabSheet3 = tabPage(PanelTab::Livestock);
    cxTabSheet4 = tabPage(PanelTab::Budget);
    cxTabSheet5 = tabPage(PanelTab::Weather);
    cxTabSheet8 = tabPage(PanelTab::Risk);
    cxTabSheet9 = tabPage(PanelTab::Calendar);
    cxTabSheet6 = tabPage(PanelTab::Contacts);
    WebBrowser1 = browser(PanelTab::FactSheet);
    WebBrowser2 = browser(PanelTab::Weather);
    WebBrowser4 = browser(PanelTab::Calendar);
    cxSpreadSheet2 = sheetGrid(PanelTab::Agricultural);
    cxSpreadSheet3 = sheetGrid(PanelTab::Livestock);
    cxSpreadSheet4 = sheetGrid(PanelTab::Budget);
    cxSpreadSheet1 = sheetGrid(PanelTab::Risk);
    cxSpreadSheet6 = sheetGrid(PanelTab::Contacts);
    Memo1 = named(new QPlainTextEdit(cxTabSheet9), "Memo1");
    Memo1->hide();
    return Panel3;
}

void TBase::setTabSheetVisible(QWidget* tabSheet, bool visible)
{
    cxPageControl1->setTabVisible(cxPageControl1->indexOf(tabSheet), visible);
}

bool TBase::isTabSheetVisible(QWidget* tabSheet) const
{
    return cxPageControl1->isTabVisible(cxPageControl1->indexOf(tabSheet));
}

void TBase::setTabImage(QWidget* tabSheet, int imageIndex)
{
    tabSheet->setProperty("imageIndex", imageIndex);
    cxPageControl1->setTabIcon(cxPageControl1->indexOf(tabSheet), cxImageListLarge.value(imageIndex));
}

int TBase::tabImage(QWidget* tabSheet) const
{
    return tabSheet->property("imageIndex").toInt();
}

void TBase::setTabCaption(QWidget* tabSheet, const QString& caption)
{
    cxPageControl1->setTabText(cxPageControl1->indexOf(tabSheet), caption);
}

QString TBase::tabCaption(QWidget* tabSheet) const
{
    return cxPageControl1->tabText(cxPageControl1->indexOf(tabSheet));
}

void TBase::FormCreate()
{
    setTabImage(cxTabSheet1, kStartImage);
    setTabCaption(cxTabSheet1, QString::fromUtf8(kStartCaption));
    hideDataTabs();
    Map1->installEventFilter(this); // the map's wheel goes to the track bar first
    LoadWebMapPage();
}

// Every tab but the first: what a fresh start shows, and what a failed search returns to.
void TBase::hideDataTabs()
{
    for (const TabEntry& entry : kTabTable)
        if (entry.tab != PanelTab::FactSheet)
            setTabSheetVisible(tabPage(entry.tab), false);
}

void TBase::openStartPage()
{
    WebBrowser1->openLocalFile(programFolder_ + QStringLiteral("bases/buscar.html"));
}

void TBase::FormShow()
{
    LastZoomPosition = 9;
    if (!BuildMap())
        return;
    openStartPage();
    cxComboBox1->setFocus();
    checkConnection();
    cxPageControl1->setCurrentWidget(cxTabSheet1);
}

// The warning waits for the probe's answer, so the window is never held up by the network.
void TBase::checkConnection()
{
    platform_.connection->check(this, [this](bool connected) {
        if (connected)
            return;
        QMessageBox::warning(this, QStringLiteral("Advertencia"),
                             QString::fromUtf8(kNoConnectionFirst) + QChar(13) + QString::fromUtf8(kNoConnectionSecond));
        // The plan is a local document: "PDM" works offline.
        cxButton9->setEnabled(false);
        cxButton9->setToolTip(QString::fromUtf8(kWebMapOffline));
        cxButton13->setEnabled(false);
        cxButton13->setToolTip(QString::fromUtf8(kFichaIneOffline));
    });
}

void TBase::FormKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::AltModifier))
        TDedicatoriaa::showModal();
}

void TBase::dxBarLargeButton1Click()
{
    TAcercade::showModal();
}

void TBase::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    reportingErrors(this, [this] { FormShow(); });
}

// Key releases reach the window itself only while no child control holds the focus.
void TBase::keyReleaseEvent(QKeyEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this)
        return QMainWindow::keyReleaseEvent(event);
    reportingErrors(this, [&] { FormKeyUp(event->key(), event->modifiers()); });
}

bool TBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize)
        placeNavigationPad();
    if (watched == Map1 && mapWindowProc(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TBase::setSelectorText(const QString& text)
{
    cxComboBox1->setEditText(text);
    commitSelectorValue(true);
}

QStringList TBase::selectorNames() const
{
    QStringList names;
    names.reserve(cxComboBox1->count());
    for (int i = 0; i < cxComboBox1->count(); ++i)
        names.append(cxComboBox1->itemText(i));
    return names;
}

// Typed text that folds to exactly one list name becomes that name; text that several names
// contain commits nothing (the suggestions open when the user confirmed it).
std::optional<QString> TBase::resolveSelectorText(bool confirmed)
{
    const QString text = cxComboBox1->currentText();
    const TypedNameMatch match = matchTypedName(selectorNames(), text);
    switch (match.kind) {
    case TypedNameMatch::Ambiguous:
        if (confirmed)
            showNameSuggestions(cxComboBox1);
        return std::nullopt;
    case TypedNameMatch::Folded:
        cxComboBox1->setEditText(match.name);
        return match.name;
    default:
        return text;
    }
}

// The committed value changes when the user picks a name, confirms typed text,
// or the program sets the text; an unchanged value raises nothing.
void TBase::commitSelectorValue(bool confirmed)
{
    const std::optional<QString> resolved = resolveSelectorText(confirmed);
    if (!resolved)
        return;
    const QString text = *resolved;
    if (text == committedSelectorValue_)
        return;
    committedSelectorValue_ = text;
    reportingErrors(this, [this] { cxComboBox1PropertiesEditValueChanged(); });
}
