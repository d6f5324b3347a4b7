// Selection and web map handlers of the main window.
#include "ui/main_window.h"

#include "ui/browser_widget.h"
#include "ui/error_report.h"
#include "ui/name_completer.h"
#include "ui/map_control.h"
#include "ui/sheet_grid.h"
#include "ui/web_map_page.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

namespace {

const char kMunicipalityCaption[] = "Datos Municipales";
const int kStartImage = 16;
const int kMunicipalityImage = 4;
const char kNotFound[] = "No se encontró el municipio «%1»";
const char kNothingTyped[] = "Escriba o elija el nombre de un municipio.";

const char kActiveLookStyle[] =
    "QPushButton { color: white; border: 1px solid #1b4f8a; border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6fa8dc, stop:0.5 #2f6fb3, stop:1 #1b4f8a); }";

// The active view's button carries the look; the other keeps the native style.
void setViewButtonLook(QPushButton* button, bool active)
{
    button->setProperty("skinName", active ? QString::fromLatin1(kActiveViewLook) : QString());
    button->setStyleSheet(active ? QString::fromLatin1(kActiveLookStyle) : QString());
}

} // namespace

bool TBase::isWebMapActive() const
{
    return cxButton9->property("skinName").toString() == QLatin1String(kActiveViewLook);
}

void TBase::wireSelectionEvents()
{
    connect(session_, &MunicipalitySession::panelLoadDue, this, [this] {
        reportingErrors(this, [this] { LoadPanels(); });
        emit panelsLoaded();
    });
    setViewButtonLook(cxButton8, true);
    setViewButtonLook(cxButton9, false);
    connect(cxButton12, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton12Click(); }); });
    connect(cxButton8, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton8Click(); }); });
    connect(cxButton9, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton9Click(); }); });
}

void TBase::LoadWebMapPage()
{
    WebBrowser3->lower();
    WebBrowser3->hide();
    WebBrowser3->loadHtml(webMapPage(), webMapBaseAddress());
    ScriptWindow = WebBrowser3;
}

void TBase::cxButton9Click()
{
    setViewButtonLook(cxButton8, false);
    setViewButtonLook(cxButton9, true);
    Map1->hide();
    WebBrowser3->show();
    WebBrowser3->raise();
    RecenterWebMap();
}

void TBase::cxButton8Click()
{
    setViewButtonLook(cxButton9, false);
    setViewButtonLook(cxButton8, true);
    Map1->show();
    WebBrowser3->hide();
    WebBrowser3->lower();
}

void TBase::cxComboBox1PropertiesEditValueChanged()
{
    cxButton12->click();
}

void TBase::cxButton12Click()
{
    const std::optional<QString> resolved = resolveSelectorText(true);
    if (!resolved)
        return;
    committedSelectorValue_ = *resolved;
    if (tabImage(cxTabSheet1) == kStartImage) {
        setTabImage(cxTabSheet1, kMunicipalityImage);
        setTabCaption(cxTabSheet1, QString::fromUtf8(kMunicipalityCaption));
    }
    for (SheetGrid* sheet : {cxSpreadSheet1, cxSpreadSheet2, cxSpreadSheet3, cxSpreadSheet4, cxSpreadSheet6})
        sheet->clearAll();
    const std::optional<MunicipalityChoice> found = session_->select(*resolved);
    if (!found)
        return showSearchFailure(*resolved);

    Map1->setHighlight(found->polygon);
    cxTrackBar1->setValue(found->zoomLevel);
    Map1->setExtent(found->extent);
    cxTrackBar1->update();
    cxTrackBar1->setFocus();
    statusBar()->clearMessage();
    cxButton13->setVisible(found->showsFichaIne);
    Map1->flashShape(found->polygon, 2);
    if (isWebMapActive())
        RecenterWebMap();
}

// A search that finds nothing must not read as a municipality without data: the old outline,
// tables, pages and document buttons go, and the window says what happened.
void TBase::showSearchFailure(const QString& name)
{
    Map1->setHighlight({});
    hideDataTabs();
    cxButton13->hide();
    cxButton14->hide();
    openStartPage();
    cxPageControl1->setCurrentWidget(cxTabSheet1);
    const QString typed = name.simplified();
    statusBar()->showMessage(typed.isEmpty() ? QString::fromUtf8(kNothingTyped)
                                             : QString::fromUtf8(kNotFound).arg(typed));
}

void TBase::RecenterWebMap()
{
    if (!ScriptWindow)
        return;
    const MapPoint centre = Map1->Extent().center();
    ScriptWindow->runScript(gotoLatLngCall(centre.y, centre.x));
}
