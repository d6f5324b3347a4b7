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
#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// In the start state the fact-sheet tab shows this caption and image 16, and `prepareForSearch`
// recognises that state by the image alone.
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
    // Tab images are loaded before any tab is added, since `setTabImage` looks them up by index;
    // an index outside the list gives an empty icon.
    cxImageListLarge = artwork::tabImages();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cxPageControl1 = named(new WrappingTabWidget(this), "cxPageControl1");
    cxPageControl1->setIconSize(QSize(32, 32));
    cxPageControl1->tabBar()->setExpanding(false);
    layout->addWidget(cxPageControl1);

    // Each table entry gets a page holding either a browser or a sheet grid, stored in arrays
    // indexed by the tab's enum value.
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

    // The ranking tab is not in the table. It is added after every table tab, so it comes last,
    // and it stays hidden until `showRanking`.
    RankingNacional = named(new QWidget(cxPageControl1), "RankingNacional");
    rankingPage = new RankingPage(RankingNacional);
    auto* rankingLayout = new QVBoxLayout(RankingNacional);
    rankingLayout->setContentsMargins(0, 0, 0, 0);
    rankingLayout->addWidget(rankingPage);
    cxPageControl1->addTab(RankingNacional, QString::fromUtf8(kRankingCaption));
    setTabImage(RankingNacional, kRankingImage);
    setTabSheetVisible(RankingNacional, false);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Copiar1 = named(PopupMenu1->addAction(QStringLiteral("Copiar")), "Copiar1");
    ColorearMapa = named(PopupMenu1->addAction(QStringLiteral("Colorear el mapa por este dato")), "ColorearMapa");
    // Signals are wired only after every control they name exists.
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
    // Sheets 2 and 6 open the menu with Copy on a right click. Sheets 3, 4 and 1 open it without
    // Copy, and `openSheetMenu` then shows it only over an indicator cell. Each handler runs
    // inside `reportingErrors`.
    connect(cxSpreadSheet2, &SheetGrid::mouseDown, this,
            [this](Qt::MouseButton button) { reportingErrors(this, [&] { cxSpreadSheet2MouseDown(button); }); });
    connect(cxSpreadSheet6, &SheetGrid::mouseDown, this,
            [this](Qt::MouseButton button) { reportingErrors(this, [&] { cxSpreadSheet6MouseDown(button); }); });
    for (SheetGrid* grid : {cxSpreadSheet3, cxSpreadSheet4, cxSpreadSheet1})
        connect(grid, &SheetGrid::mouseDown, this, [this, grid](Qt::MouseButton button) {
            if (button == Qt::RightButton)
                reportingErrors(this, [&] { openSheetMenu(grid, false); });
        });
    connect(Copiar1, &QAction::triggered, this, [this] { reportingErrors(this, [this] { Copiar1Click(); }); });
    connect(ColorearMapa, &QAction::triggered, this, [this] { reportingErrors(this, [this] { ColorearMapaClick(); }); });
    connect(rankingPage, &RankingPage::municipalityChosen, this, [this](const QString& code) {
        // The flag is set before the signal goes out, so an `activateTab` that follows from the
        // choice keeps the ranking in front.
        chosenInRanking_ = true;
        emit municipalityChosen(code);
    });
}

void DataTabs::setProgramFolder(const QString& folder)
{
    // Ensures one trailing slash so paths can be appended: a folder /app becomes /app/, and the
    // start page is then /app/bases/buscar.html.
    programFolder_ = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void DataTabs::setTabSheetVisible(QWidget* tabSheet, bool visible)
{
    cxPageControl1->setTabVisible(cxPageControl1->indexOf(tabSheet), visible);
}

bool DataTabs::isTabSheetVisible(QWidget* tabSheet) const
{
    return cxPageControl1->isTabVisible(cxPageControl1->indexOf(tabSheet));
}

void DataTabs::setTabImage(QWidget* tabSheet, int imageIndex)
{
    // The image index is kept on the page itself so `tabImage` can read it back; a page never
    // given one reads as 0.
    tabSheet->setProperty("imageIndex", imageIndex);
    cxPageControl1->setTabIcon(cxPageControl1->indexOf(tabSheet), cxImageListLarge.value(imageIndex));
}

int DataTabs::tabImage(QWidget* tabSheet) const
{
    return tabSheet->property("imageIndex").toInt();
}

void DataTabs::setTabCaption(QWidget* tabSheet, const QString& caption)
{
    cxPageControl1->setTabText(cxPageControl1->indexOf(tabSheet), caption);
}

QString DataTabs::tabCaption(QWidget* tabSheet) const
{
    return cxPageControl1->tabText(cxPageControl1->indexOf(tabSheet));
}

void DataTabs::showStart()
{
    setTabImage(cxTabSheet1, kStartImage);
    setTabCaption(cxTabSheet1, QString::fromUtf8(kStartCaption));
    hideDataTabs();
}

void DataTabs::hideDataTabs()
{
    // Every table tab but the fact sheet is hidden; the ranking tab, being outside the table,
    // keeps its visibility.
    for (const TabEntry& entry : kTabTable)
        if (entry.tab != PanelTab::FactSheet)
            setTabSheetVisible(tabPage(entry.tab), false);
}

void DataTabs::openStartPage()
{
    WebBrowser1->openLocalFile(programFolder_ + QStringLiteral("bases/buscar.html"));
}

void DataTabs::prepareForSearch()
{
    // The table's image and caption are put back only in the start state, so a second search
    // leaves them alone. Every grid is cleared either way, skipping slots that hold no grid.
    if (tabImage(cxTabSheet1) == kStartImage) {
        const TabEntry& factSheet = tabEntry(PanelTab::FactSheet);
        setTabImage(cxTabSheet1, factSheet.image);
        setTabCaption(cxTabSheet1, QString::fromUtf8(factSheet.caption));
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
    // The flag lasts one call. After a choice in the ranking, the next activation leaves the
    // ranking current if it still is, and later activations switch tabs as usual.
    const bool keepRanking = chosenInRanking_ && isRankingCurrent();
    chosenInRanking_ = false;
    if (!keepRanking)
        cxPageControl1->setCurrentWidget(tabPage(tab));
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

void DataTabs::LoadPanels()
{
    PanelLoader(*this).run();
}

void DataTabs::cxButton13Click()
{
    // Nothing opens when the stored address fails `isOpenableWebAddress`.
    if (isOpenableWebAddress(ineAtlasAddress_))
        platform_.documents->open(ineAtlasAddress_);
}

// Without a PDF viewer the plan is still there: the window says where, and opens its folder.
void DataTabs::cxButton14Click()
{
    // Returns when there is no openable local PDF or the system opened it; only a failed open
    // reaches the message box.
    if (!isOpenableLocalPdf(pdmDocument_) || platform_.documents->open(pdmDocument_))
        return;
    // Shown with the system's own separators, as paths are written on that system.
    const QString path = QDir::toNativeSeparators(pdmDocument_.toLocalFile());
    QMessageBox box(QMessageBox::Information, QStringLiteral("PDM"), QString::fromUtf8(kNoPdfViewer).arg(path),
                    QMessageBox::NoButton, window());
    box.setObjectName(QStringLiteral("PdmSinVisor"));
    QPushButton* openFolder = box.addButton(QStringLiteral("Abrir la carpeta"), QMessageBox::ActionRole);
    box.addButton(QStringLiteral("Cerrar"), QMessageBox::RejectRole);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    // The folder opened is the one holding the PDF, not the file.
    if (box.clickedButton() == openFolder)
        platform_.documents->open(QUrl::fromLocalFile(QFileInfo(pdmDocument_.toLocalFile()).absolutePath()));
}

void DataTabs::cxSpreadSheet2MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        openSheetMenu(cxSpreadSheet2, true);
}

void DataTabs::cxSpreadSheet6MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        openSheetMenu(cxSpreadSheet6, true);
}

void DataTabs::openSheetMenu(SheetGrid* grid, bool withCopy)
{
    const std::optional<CellRef> cell = grid->pressedCell();
    const std::optional<Indicator> indicator = cell ? indicatorAt(grid->sheet(), *cell) : std::nullopt;
    // The indicator id is reset at every right click, even when no menu appears, so Colorear never
    // acts on a cell from an earlier click.
    menuIndicatorId_ = indicator ? indicator->id : QString();
    if (!withCopy && !indicator)
        return;
    // Only menus with Copy replace `menuSheet_`, so Copy acts on the last grid that offered it.
    if (withCopy)
        menuSheet_ = grid;
    Copiar1->setVisible(withCopy);
    ColorearMapa->setVisible(indicator.has_value());
    if (indicator)
        ColorearMapa->setStatusTip(indicator->title);
    // popup returns at once; the chosen action arrives later through its triggered signal.
    PopupMenu1->popup(QCursor::pos());
}

void DataTabs::ColorearMapaClick()
{
    if (!menuIndicatorId_.isEmpty())
        emit colourMapRequested(menuIndicatorId_);
}

void DataTabs::showRanking(const Indicator& indicator, const QList<RankingRow>& rows)
{
    rankingPage->setRanking(indicator, rows);
    setTabSheetVisible(RankingNacional, true);
}

void DataTabs::hideRanking()
{
    setTabSheetVisible(RankingNacional, false);
    // The page is emptied, with no indicator and no rows, once the tab is hidden.
    rankingPage->setRanking({}, {});
}

bool DataTabs::isRankingCurrent() const
{
    // True only when the ranking page is both the current tab and visible.
    return cxPageControl1->currentWidget() == RankingNacional && isTabSheetVisible(RankingNacional);
}

void DataTabs::Copiar1Click()
{
    // Before any menu with Copy has opened, sheet 2 is used; without a selection the fixed block
    // is copied.
    SheetGrid* sheet = menuSheet_ ? menuSheet_ : cxSpreadSheet2;
    sheet->copy(sheet->selectedRect().value_or(kCopiedBlock));
}
