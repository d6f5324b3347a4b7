// Panel handlers of the main window: the loader runs against the window
// through PanelHost; the document buttons and the sheets' copy menu.
#include "app/map.h"

#include "app/browser_widget.h"
#include "app/error_report.h"
#include "panels/municipality_code.h"
#include "panels/panel_loader.h"
#include "panels/sheet_grid.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// What "Copiar" puts on the clipboard when nothing is selected on the sheet
// that opened the menu: the start of its title and header rows.
const CellRect kCopiedBlock{1, 1, 3, 3};

// Adapts the window to the PanelHost interface for one PanelLoader run: reads come from the
// window's state, tab and button changes go to its widgets, and the document addresses the loader
// reports are written back through references into the window's own fields.
class BasePanelHost : public PanelHost {
public:
    // The name is taken from the selector's text once, at construction, so the whole run sees one
    // name. ineAtlas and pdm are held by reference, so the host must not outlive the fields they
    // refer to.
    BasePanelHost(TBase& base, QString code, QUrl& ineAtlas, QUrl& pdm)
        : base_(base), code_(std::move(code)), name_(base.cxComboBox1->currentText()), ineAtlas_(ineAtlas), pdm_(pdm)
    {
    }

    QString programFolder() const override { return base_.programFolder(); }
    QString municipalityCode() const override { return code_; }
    QString municipalityName() const override { return name_; }
    // The cache goes to the per-user writable cache location, not the program folder.
    QString cacheFolder() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }
    // Writing in the program folder is refused whenever the window reports that folder as shared.
    bool mayWriteInProgramFolder() const override { return !base_.programFolderShared(); }

    void setTabVisible(PanelTab tab, bool visible) override { base_.setTabSheetVisible(page(tab), visible); }
    void activateTab(PanelTab tab) override { base_.cxPageControl1->setCurrentWidget(page(tab)); }
    void setPdmButtonVisible(bool visible) override { base_.cxButton14->setVisible(visible); }
    // Stores into the window's fields through the references, so cxButton13Click and
    // cxButton14Click open whatever the last load reported.
    void setDocuments(const QUrl& ineAtlas, const QUrl& pdm) override
    {
        ineAtlas_ = ineAtlas;
        pdm_ = pdm;
    }

    // Every tab other than Weather and Calendar shares WebBrowser1.
    WebView& webView(PanelTab tab) override
    {
        switch (tab) {
        case PanelTab::Weather:
            return *base_.WebBrowser2;
        case PanelTab::Calendar:
            return *base_.WebBrowser4;
        default:
            return *base_.WebBrowser1;
        }
    }

    // Any tab not listed gets cxSpreadSheet2's sheet.
    SheetModel& sheet(PanelTab tab) override
    {
        switch (tab) {
        case PanelTab::Livestock:
            return base_.cxSpreadSheet3->sheet();
        case PanelTab::Budget:
            return base_.cxSpreadSheet4->sheet();
        case PanelTab::Risk:
            return base_.cxSpreadSheet1->sheet();
        case PanelTab::Contacts:
            return base_.cxSpreadSheet6->sheet();
        default:
            return base_.cxSpreadSheet2->sheet();
        }
    }

private:
    // Indexed by the enum's integer value, so the PanelTab values must run 0 to 7 in the same
    // order as this array.
    QWidget* page(PanelTab tab) const
    {
        QWidget* const pages[] = {base_.cxTabSheet1, base_.cxTabSheet2, base_.cxTabSheet3, base_.cxTabSheet4,
                                  base_.cxTabSheet5, base_.cxTabSheet8, base_.cxTabSheet9, base_.cxTabSheet6};
        return pages[int(tab)];
    }

    TBase& base_;
    QString code_;
    QString name_;
    QUrl& ineAtlas_;
    QUrl& pdm_;
};

} // namespace

// Each handler runs inside reportingErrors with this window, the same wrapping used for the other
// event groups.
void TBase::wirePanelEvents()
{
    connect(cxSpreadSheet2, &SheetGrid::mouseDown, this,
            [this](Qt::MouseButton button) { reportingErrors(this, [&] { cxSpreadSheet2MouseDown(button); }); });
    connect(cxSpreadSheet6, &SheetGrid::mouseDown, this,
            [this](Qt::MouseButton button) { reportingErrors(this, [&] { cxSpreadSheet6MouseDown(button); }); });
    connect(Copiar1, &QAction::triggered, this, [this] { reportingErrors(this, [this] { Copiar1Click(); }); });
    connect(cxButton13, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton13Click(); }); });
    connect(cxButton14, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton14Click(); }); });
}

void TBase::LoadPanels()
{
    // The host is a local, so the loader's use of it, and of its references to the address fields,
    // must end when run() returns.
    BasePanelHost host(*this, currentMunicipalityCode_, ineAtlasAddress_, pdmDocument_);
    PanelLoader(host).run();
}

void TBase::cxButton13Click()
{
    // The atlas address is opened only when isOpenableWebAddress accepts it; otherwise the click
    // does nothing.
    if (isOpenableWebAddress(ineAtlasAddress_))
        platform_.documents->open(ineAtlasAddress_);
}

void TBase::cxButton14Click()
{
    // The plan document is opened only when isOpenableLocalPdf accepts it.
    if (isOpenableLocalPdf(pdmDocument_))
        platform_.documents->open(pdmDocument_);
}

void TBase::cxSpreadSheet2MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        // Both sheets share PopupMenu1; recording which one was right-clicked lets Copiar1Click
        // copy from that sheet.
        menuSheet_ = cxSpreadSheet2;
        PopupMenu1->popup(QCursor::pos());
    }
}

void TBase::cxSpreadSheet6MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        menuSheet_ = cxSpreadSheet6;
        PopupMenu1->popup(QCursor::pos());
    }
}

void TBase::Copiar1Click()
{
    // Before any sheet has opened the menu, cxSpreadSheet2 is used. With no selection,
    // kCopiedBlock is copied instead.
    SheetGrid* sheet = menuSheet_ ? menuSheet_ : cxSpreadSheet2;
    sheet->copy(sheet->selectedRect().value_or(kCopiedBlock));
}
