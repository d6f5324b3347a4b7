// The data tabs: built from the tab table, filled by the panel loader, and the sheets' copy menu.
#include "ui/data_tabs.h"

#include "core/indicators/indicator_cells.h"
#include "core/pages/offline_fact_sheet.h"
#include "core/records/municipality_code.h"
#include "core/session/municipality_session.h"
#include "core/session/panel_loader.h"
#include "core/text/number_text.h"
#include "ui/artwork.h"
#include "ui/browser_widget.h"
#include "ui/error_report.h"
#include "ui/ranking_page.h"
#include "ui/sheet_grid.h"
#include "ui/widget_naming.h"
#include "ui/wrapping_tab_bar.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const char kStartCaption[] = "  Video Tutorial   ";
const char kNoPdfViewer[] = "No hay un programa para abrir documentos PDF en esta computadora.\n\n"
                            "El Plan de Desarrollo Municipal está en:\n%1";
const int kStartImage = 16;
const char kRankingCaption[] = "Ranking nacional";
const int kRankingImage = 10;

// What "Copiar" puts on the clipboard when nothing is selected on the sheet
// that opened the menu: the start of its title and header rows.
const CellRect kCopiedBlock{1, 1, 3, 3};

} // namespace

DataTabs::DataTabs(const Platform& platform, const MunicipalitySession& session, QWidget* parent)
    : QWidget(parent), platform_(platform), session_(session)
{
    setObjectName(QStringLiteral("Panel3"));
    tabIcons = artwork::tabImages();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabWidget = named(new WrappingTabWidget(this), "cxPageControl1");
    tabWidget->setIconSize(QSize(32, 32));
    tabWidget->tabBar()->setExpanding(false);
    layout->addWidget(tabWidget);

    for (const TabEntry& entry : kTabTable) {
        QWidget* page = named(new QWidget(tabWidget), entry.objectName);
        tabPages_[std::size_t(entry.tab)] = page;
        tabWidget->addTab(page, QString::fromUtf8(entry.caption));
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

    rankingTab = named(new QWidget(tabWidget), "RankingNacional");
    rankingPage = new RankingPage(rankingTab);
    auto* rankingLayout = new QVBoxLayout(rankingTab);
    rankingLayout->setContentsMargins(0, 0, 0, 0);
    rankingLayout->addWidget(rankingPage);
    tabWidget->addTab(rankingTab, QString::fromUtf8(kRankingCaption));
    setTabImage(rankingTab, kRankingImage);
    setTabSheetVisible(rankingTab, false);

    sheetMenu = named(new QMenu(this), "PopupMenu1");
    copyAction = named(sheetMenu->addAction(QStringLiteral("Copiar")), "Copiar1");
    colourMapAction = named(sheetMenu->addAction(QStringLiteral("Colorear el mapa por este dato")), "ColorearMapa");
    wireEvents();
}

DataTabs::~DataTabs()
{
    // Destroying a focused child moves the focus, and its signals would reach handlers whose
    // members are already gone: no child reaches the panel from here on.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void DataTabs::wireEvents()
{
    connect(sheetGrid(PanelTab::Agricultural), &SheetGrid::mouseDown, this,
            [this](Qt::MouseButton button) { reportingErrors(this, [&] { agriculturalSheetPressed(button); }); });
    connect(sheetGrid(PanelTab::Contacts), &SheetGrid::mouseDown, this,
            [this](Qt::MouseButton button) { reportingErrors(this, [&] { contactsSheetPressed(button); }); });
    for (SheetGrid* grid : {sheetGrid(PanelTab::Livestock), sheetGrid(PanelTab::Budget), sheetGrid(PanelTab::Risk)})
        connect(grid, &SheetGrid::mouseDown, this, [this, grid](Qt::MouseButton button) {
            if (button == Qt::RightButton)
                reportingErrors(this, [&] { openSheetMenu(grid, false); });
        });
    connect(copyAction, &QAction::triggered, this, [this] { reportingErrors(this, [this] { copySelection(); }); });
    connect(colourMapAction, &QAction::triggered, this, [this] { reportingErrors(this, [this] { colourMapByChosenCell(); }); });
    connect(rankingPage, &RankingPage::municipalityChosen, this, [this](const QString& code) {
        chosenInRanking_ = true;
        emit municipalityChosen(code);
    });
}

void DataTabs::setProgramFolder(const QString& folder)
{
    programFolder_ = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void DataTabs::setTabSheetVisible(QWidget* tabSheet, bool visible)
{
    tabWidget->setTabVisible(tabWidget->indexOf(tabSheet), visible);
}

bool DataTabs::isTabSheetVisible(QWidget* tabSheet) const
{
    return tabWidget->isTabVisible(tabWidget->indexOf(tabSheet));
}

void DataTabs::setTabImage(QWidget* tabSheet, int imageIndex)
{
    tabSheet->setProperty("imageIndex", imageIndex);
    tabWidget->setTabIcon(tabWidget->indexOf(tabSheet), tabIcons.value(imageIndex));
}

int DataTabs::tabImage(QWidget* tabSheet) const
{
    return tabSheet->property("imageIndex").toInt();
}

void DataTabs::setTabCaption(QWidget* tabSheet, const QString& caption)
{
    tabWidget->setTabText(tabWidget->indexOf(tabSheet), caption);
}

QString DataTabs::tabCaption(QWidget* tabSheet) const
{
    return tabWidget->tabText(tabWidget->indexOf(tabSheet));
}

void DataTabs::showStart()
{
    setTabImage(tabPage(PanelTab::FactSheet), kStartImage);
    setTabCaption(tabPage(PanelTab::FactSheet), QString::fromUtf8(kStartCaption));
    hideDataTabs();
}

void DataTabs::hideDataTabs()
{
    for (const TabEntry& entry : kTabTable)
        if (entry.tab != PanelTab::FactSheet)
            setTabSheetVisible(tabPage(entry.tab), false);
}

void DataTabs::openStartPage()
{
    browser(PanelTab::FactSheet)->openLocalFile(programFolder_ + QStringLiteral("bases/buscar.html"));
}

void DataTabs::prepareForSearch()
{
    if (tabImage(tabPage(PanelTab::FactSheet)) == kStartImage) {
        const TabEntry& factSheet = tabEntry(PanelTab::FactSheet);
        setTabImage(tabPage(PanelTab::FactSheet), factSheet.image);
        setTabCaption(tabPage(PanelTab::FactSheet), QString::fromUtf8(factSheet.caption));
    }
    for (SheetGrid* grid : sheetGrids_)
        if (grid)
            grid->clearAll();
}

QString DataTabs::municipalityCode() const
{
    return session_.code();
}

QString DataTabs::municipalityName() const
{
    return session_.name();
}

QString DataTabs::offlineFactSheetPage(const MunicipalityEntry& municipality, const QUrl& webAddress) const
{
    return ::offlineFactSheetPage(gatherOfflineFactSheet(programFolder_, municipality, webAddress), programLocale());
}

// A municipality chosen in the ranking leaves the ranking in front: the user goes on down the list.
void DataTabs::activateTab(PanelTab tab)
{
    const bool keepRanking = chosenInRanking_ && isRankingCurrent();
    chosenInRanking_ = false;
    if (!keepRanking)
        tabWidget->setCurrentWidget(tabPage(tab));
}

void DataTabs::setDocuments(const QUrl& ineAtlas, const QUrl& pdm)
{
    ineAtlasAddress_ = ineAtlas;
    pdmDocument_ = pdm;
}

WebView& DataTabs::webView(PanelTab tab)
{
    return *browser(tab);
}

SheetModel& DataTabs::sheet(PanelTab tab)
{
    return sheetGrid(tab)->sheet();
}

void DataTabs::loadPanels()
{
    PanelLoader(*this).run();
}

void DataTabs::openFichaIne()
{
    if (isOpenableWebAddress(ineAtlasAddress_))
        platform_.documents->open(ineAtlasAddress_);
}

// Without a PDF viewer the plan is still there: the window says where, and opens its folder.
void DataTabs::openPdm()
{
    if (!isOpenableLocalPdf(pdmDocument_) || platform_.documents->open(pdmDocument_))
        return;
    const QString path = QDir::toNativeSeparators(pdmDocument_.toLocalFile());
    QMessageBox box(QMessageBox::Information, QStringLiteral("PDM"), QString::fromUtf8(kNoPdfViewer).arg(path),
                    QMessageBox::NoButton, window());
    box.setObjectName(QStringLiteral("PdmSinVisor"));
    QPushButton* openFolder = box.addButton(QStringLiteral("Abrir la carpeta"), QMessageBox::ActionRole);
    box.addButton(QStringLiteral("Cerrar"), QMessageBox::RejectRole);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    if (box.clickedButton() == openFolder)
        platform_.documents->open(QUrl::fromLocalFile(QFileInfo(pdmDocument_.toLocalFile()).absolutePath()));
}

void DataTabs::agriculturalSheetPressed(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        openSheetMenu(sheetGrid(PanelTab::Agricultural), true);
}

void DataTabs::contactsSheetPressed(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        openSheetMenu(sheetGrid(PanelTab::Contacts), true);
}

void DataTabs::openSheetMenu(SheetGrid* grid, bool withCopy)
{
    const std::optional<CellRef> cell = grid->pressedCell();
    const std::optional<Indicator> indicator = cell ? indicatorAt(grid->sheet(), *cell) : std::nullopt;
    menuIndicatorId_ = indicator ? indicator->id : QString();
    if (!withCopy && !indicator)
        return;
    if (withCopy)
        menuSheet_ = grid;
    copyAction->setVisible(withCopy);
    colourMapAction->setVisible(indicator.has_value());
    if (indicator)
        colourMapAction->setStatusTip(indicator->title);
    sheetMenu->popup(QCursor::pos());
}

void DataTabs::colourMapByChosenCell()
{
    if (!menuIndicatorId_.isEmpty())
        emit colourMapRequested(menuIndicatorId_);
}

void DataTabs::showRanking(const Indicator& indicator, const QList<RankingRow>& rows)
{
    rankingPage->setRanking(indicator, rows);
    setTabSheetVisible(rankingTab, true);
}

void DataTabs::hideRanking()
{
    setTabSheetVisible(rankingTab, false);
    rankingPage->setRanking({}, {});
}

bool DataTabs::isRankingCurrent() const
{
    return tabWidget->currentWidget() == rankingTab && isTabSheetVisible(rankingTab);
}

void DataTabs::copySelection()
{
    SheetGrid* sheet = menuSheet_ ? menuSheet_ : sheetGrid(PanelTab::Agricultural);
    sheet->copy(sheet->selectedRect().value_or(kCopiedBlock));
}
