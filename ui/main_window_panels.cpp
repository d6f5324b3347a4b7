// Panel handlers of the main window: the loader runs against the window
// through PanelHost; the document buttons and the sheets' copy menu.
#include "ui/main_window.h"

#include "ui/browser_widget.h"
#include "ui/error_report.h"
#include "core/records/municipality_code.h"
#include "core/session/panel_loader.h"
#include "ui/sheet_grid.h"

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

// Adapts the main window to the PanelHost interface that PanelLoader drives. It holds references
// to the window and to two of its document addresses, so setDocuments writes straight into the
// fields that the document buttons read later.
class BasePanelHost : public PanelHost {
public:
    // The municipality name is read from the combo box once, when the host is built, so a change
    // to the combo during the load is not seen by the loader.
    BasePanelHost(TBase& base, QString code, QUrl& ineAtlas, QUrl& pdm)
        : base_(base), code_(std::move(code)), name_(base.cxComboBox1->currentText()), ineAtlas_(ineAtlas), pdm_(pdm)
    {
    }

    QString programFolder() const override { return base_.programFolder(); }
    QString municipalityCode() const override { return code_; }
    QString municipalityName() const override { return name_; }
    QString cacheFolder() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }
    // The loader may write into the program folder only when that folder is not shared.
    bool mayWriteInProgramFolder() const override { return !base_.programFolderShared(); }

    void setTabVisible(PanelTab tab, bool visible) override { base_.setTabSheetVisible(page(tab), visible); }
    void activateTab(PanelTab tab) override { base_.cxPageControl1->setCurrentWidget(page(tab)); }
    void setPdmButtonVisible(bool visible) override { base_.cxButton14->setVisible(visible); }
    // These assignments go through references into the window's ineAtlasAddress_ and pdmDocument_,
    // which cxButton13Click and cxButton14Click open later.
    void setDocuments(const QUrl& ineAtlas, const QUrl& pdm) override
    {
        ineAtlas_ = ineAtlas;
        pdm_ = pdm;
    }

    WebView& webView(PanelTab tab) override { return *base_.browser(tab); }
    SheetModel& sheet(PanelTab tab) override { return base_.sheetGrid(tab)->sheet(); }

private:
    QWidget* page(PanelTab tab) const { return base_.tabPage(tab); }

    TBase& base_;
    QString code_;
    QString name_;
    QUrl& ineAtlas_;
    QUrl& pdm_;
};

} // namespace

// Each handler runs inside reportingErrors(this, ...), and the sheet lambdas pass on the pressed
// button.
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
    // The host lives only while run() executes, and the referenced fields belong to this window,
    // so they outlast it.
    BasePanelHost host(*this, session_->code(), ineAtlasAddress_, pdmDocument_);
    PanelLoader(host).run();
}

void TBase::cxButton13Click()
{
    // The button does nothing when the check rejects the address the last load left.
    if (isOpenableWebAddress(ineAtlasAddress_))
        platform_.documents->open(ineAtlasAddress_);
}

void TBase::cxButton14Click()
{
    if (isOpenableLocalPdf(pdmDocument_))
        platform_.documents->open(pdmDocument_);
}

void TBase::cxSpreadSheet2MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        // menuSheet_ records which of the two sheets opened the shared PopupMenu1, so that
        // Copiar1Click copies from that sheet.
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
    // Before any right click menuSheet_ is null, so the menu falls back to cxSpreadSheet2.
    SheetGrid* sheet = menuSheet_ ? menuSheet_ : cxSpreadSheet2;
    // Without a selection, the fixed block kCopiedBlock is copied instead.
    sheet->copy(sheet->selectedRect().value_or(kCopiedBlock));
}
