// Selection and web map handlers of the main window.
#include "app/map.h"

#include "app/browser_widget.h"
#include "app/error_report.h"
#include "app/name_completer.h"
#include "map_view/map_control.h"
#include "panels/sheet_grid.h"
#include "selection/acelerar.h"
#include "selection/ficha_ine.h"
#include "selection/web_map.h"
#include "selection/zoom_level.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

namespace {

const char kMunicipalityCaption[] = "Datos Municipales";
// Image indices for the first tab: cxButton12Click swaps the start image for the municipality
// image.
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
    // The "skinName" property holds the state that isWebMapActive reads back; the style sheet only
    // draws it.
    button->setProperty("skinName", active ? QString::fromLatin1(kActiveViewLook) : QString());
    button->setStyleSheet(active ? QString::fromLatin1(kActiveLookStyle) : QString());
}

} // namespace

bool TBase::isWebMapActive() const
{
    // The active view is recorded only in cxButton9's property, so the two view buttons must
    // always be switched together.
    return cxButton9->property("skinName").toString() == QLatin1String(kActiveViewLook);
}

void TBase::wireSelectionEvents()
{
    // The window starts with the drawn map as the active view.
    setViewButtonLook(cxButton8, true);
    setViewButtonLook(cxButton9, false);
    connect(cxButton12, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton12Click(); }); });
    connect(cxButton8, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton8Click(); }); });
    connect(cxButton9, &QPushButton::clicked, this, [this] { reportingErrors(this, [this] { cxButton9Click(); }); });
}

void TBase::LoadWebMapPage()
{
    // The page is loaded hidden and below the drawn map. Pointing ScriptWindow at it lets
    // RecenterWebMap drive it from then on.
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
    // Recentring after the switch makes the web map show the drawn map's current extent.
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
    // An edit goes through the search button's click, so typing and clicking run the same search.
    cxButton12->click();
}

void TBase::cxButton12Click()
{
    // When nothing resolves, the handler stops before touching the current selection or the
    // tables.
    const std::optional<QString> resolved = resolveSelectorText(true);
    if (!resolved)
        return;
    committedSelectorValue_ = *resolved;
    // The caption and image change only while the first tab still shows the start image, so only
    // once.
    if (tabImage(cxTabSheet1) == kStartImage) {
        setTabImage(cxTabSheet1, kMunicipalityImage);
        setTabCaption(cxTabSheet1, QString::fromUtf8(kMunicipalityCaption));
    }
    // The outline is cleared before searching, so a failed search leaves no old outline to draw.
    SelectedShape.clear();
    // The name is data: a quote in it is searched for, never read as syntax.
    const QString expression = equalsExpression(QStringLiteral("MUNICIPIO"), *resolved);
    Records found = Map1->Layers().item(QString::fromLatin1(layer_names::Municipalities)).searchExpression(expression);
    // Every sheet is emptied before the result is known, so a failed search also leaves no old
    // tables.
    for (SheetGrid* sheet : {cxSpreadSheet1, cxSpreadSheet2, cxSpreadSheet3, cxSpreadSheet4, cxSpreadSheet6})
        sheet->clearAll();
    if (found.atEnd())
        return showSearchFailure(*resolved);

    SelectedShape = found.field(Records::ShapeField).polygon();
    const MapRectangle bounds = SelectedShape.extent();
    // The track bar position comes from the outline's height compared with the full extent's
    // height.
    cxTrackBar1->setValue(zoomLevelFor(bounds.height(), Map1->FullExtent().height()));
    Map1->setExtent(bounds);
    Map1->refresh();
    cxTrackBar1->update();
    cxTrackBar1->setFocus();
    // The found record's CODSECCION becomes the code that LoadPanels and SaveMunicipalReport use.
    currentMunicipalityCode_ = found.field(QStringLiteral("CODSECCION")).text();
    selectedName_ = *resolved;
    municipalityShown_ = true;
    statusBar()->clearMessage();
    cxButton13->setVisible(!hasNoFichaIne(currentMunicipalityCode_));
    // This must come after the code is stored, because the deferred load reads
    // currentMunicipalityCode_ when it runs.
    startPanelLoad();
    Map1->flashShape(SelectedShape, 2);
    if (isWebMapActive())
        RecenterWebMap();
}

// A search that finds nothing must not read as a municipality without data: the old outline,
// tables, pages and document buttons go, and the window says what happened.
void TBase::showSearchFailure(const QString& name)
{
    municipalityShown_ = false;
    Map1->refresh();
    hideDataTabs();
    cxButton13->hide();
    cxButton14->hide();
    openStartPage();
    cxPageControl1->setCurrentWidget(cxTabSheet1);
    const QString typed = name.simplified();
    statusBar()->showMessage(typed.isEmpty() ? QString::fromUtf8(kNothingTyped)
                                             : QString::fromUtf8(kNotFound).arg(typed));
}

// The load runs from the event loop once this handler has returned, and reads the code current then.
void TBase::startPanelLoad()
{
    // The QPointer lets the deferred job see that the window was destroyed before it ran. It is
    // checked again before the emit, because the window may be gone by the time the load returns.
    QPointer<TBase> window(this);
    new TRapido([window] {
        if (!window)
            return;
        reportingErrors(window, [&] { window->LoadPanels(); });
        if (window)
            emit window->panelsLoaded();
    });
}

void TBase::RecenterWebMap()
{
    // Until LoadWebMapPage has run, ScriptWindow is null and recentring does nothing.
    if (!ScriptWindow)
        return;
    const MapPoint centre = Map1->Extent().center();
    // The call takes latitude first, so the map point's y is passed as latitude and its x as
    // longitude.
    ScriptWindow->runScript(gotoLatLngCall(centre.y, centre.x));
}
