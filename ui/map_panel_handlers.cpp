// The map panel's handlers: zoom and pan, the pointer readout, the identify click, the two
// views and what a selection shows on them.
#include "ui/map_panel.h"

#include "core/indicators/indicator_set.h"
#include "core/indicators/thematic_map.h"
#include "core/report/ranking.h"
#include "core/session/municipality_session.h"
#include "ui/thematic_bar.h"
#include "ui/browser_widget.h"
#include "ui/web_map_page.h"

#include "ui/error_report.h"
#include "ui/map_control.h"
#include "core/map/layer_names.h"
#include "core/map/map_setup.h"
#include "core/map/navigation.h"
#include "core/map/pointer_readout.h"
#include "core/map/viewport.h"

#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const double kFitMargin = 0.06; // of the municipality's size, on each side
const char kWebMapOffline[] = "Sin conexión a Internet: el mapa web no está disponible.";
const char kFichaIneOffline[] = "Sin conexión a Internet: la Ficha INE no está disponible.";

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

void MapPanel::wireEvents()
{
    const auto handle = [this](auto handler) { return [this, handler] { reportingErrors(this, [&] { (this->*handler)(); }); }; };
    connect(cxTrackBar1, &QSlider::valueChanged, this, handle(&MapPanel::cxTrackBar1PropertiesChange));
    // The web map's page loads when it is first shown: it takes the map's centre once it can.
    connect(WebBrowser3, &BrowserWidget::pageLoaded, this, [this] {
        if (isWebMapActive())
            reportingErrors(this, [this] { RecenterWebMap(); });
    });
    connect(cxButton1, &QPushButton::clicked, this, handle(&MapPanel::cxButton1Click));
    connect(cxButton2, &QPushButton::clicked, this, handle(&MapPanel::cxButton2Click));
    connect(cxButton3, &QPushButton::clicked, this, handle(&MapPanel::cxButton3Click));
    connect(cxButton4, &QPushButton::clicked, this, handle(&MapPanel::cxButton4Click));
    connect(cxButton5, &QPushButton::clicked, this, handle(&MapPanel::cxButton5Click));
    connect(cxButton6, &QPushButton::clicked, this, handle(&MapPanel::cxButton6Click));
    connect(cxButton7, &QPushButton::clicked, this, handle(&MapPanel::cxButton7Click));
    connect(Map1, &MapControl::doubleClicked, this, handle(&MapPanel::Map1DblClick));
    connect(Map1, &MapControl::pointerModeChanged, cxButton7,
            [this](PointerMode mode) { cxButton7->setChecked(mode == PointerMode::Identify); });
    connect(Map1, &MapControl::mouseMoved, this, [this](Qt::KeyboardModifiers, int x, int y) {
        reportingErrors(this, [&] { Map1MouseMove(x, y); });
    });
    connect(Map1, &MapControl::mousePressed, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        reportingErrors(this, [&] { Map1MouseDown(button, x, y); });
    });
    connect(thematicBar->ColorearPor, &LazyComboBox::aboutToShowPopup, this, [this] {
        reportingErrors(this, [this] {
            if (!thematicBar->hasIndicators())
                thematicBar->setIndicators(indicators().indicators());
        });
    });
    connect(thematicBar, &ThematicBar::changed, this, handle(&MapPanel::ColorearPorChange));
    setViewButtonLook(cxButton8, true);
    setViewButtonLook(cxButton9, false);
    connect(cxButton12, &QPushButton::clicked, this, &MapPanel::searchRequested);
    connect(cxButton8, &QPushButton::clicked, this, handle(&MapPanel::cxButton8Click));
    connect(cxButton9, &QPushButton::clicked, this, handle(&MapPanel::cxButton9Click));
}

// The wheel zooms one step of the track bar about the point under the pointer, which stays
// put. A horizontal wheel is another kind of message and goes on to the map.
bool MapPanel::mapWindowProc(QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint turn = wheel->angleDelta();
    if (turn.y() == 0 && turn.x() != 0)
        return false;
    reportingErrors(this, [&] { zoomAbout(wheel->position(), navigation::positionAfterWheel(cxTrackBar1->value(), turn.y())); });
    return true;
}

void MapPanel::zoomAbout(const QPointF& pixel, int position)
{
    const int last = cxTrackBar1->value();
    if (position == last)
        return;
    const MapRectangle extent = position == navigation::FullExtentPosition
                                    ? Map1->FullExtent()
                                    : navigation::extentZoomedAbout(Map1->Extent(), Map1->toMapPoint(pixel.x(), pixel.y()),
                                                                    position < last ? 0.5 : 2.0);
    showZoomPosition(position);
    Map1->setExtent(extent);
    Map1MouseMove(int(pixel.x()), int(pixel.y()));
}

// The track bar shows the position without running its own one-step zoom.
void MapPanel::showZoomPosition(int position)
{
    const QSignalBlocker quiet(cxTrackBar1);
    cxTrackBar1->setValue(position);
    LastZoomPosition = position;
}

// The part of the map that no overlay covers: below "Colorear por:", left of the navigation
// pad, and beside, above or below the legend, whichever leaves more.
QRectF MapPanel::uncoveredMapPart() const
{
    QRectF free = Map1->rect();
    if (thematicBar->isVisible())
        free.setTop(std::max(free.top(), qreal(thematicBar->geometry().bottom() - Map1->mapTo(this, QPoint()).y())));
    qreal padLeft = free.right();
    for (const QWidget* control : {static_cast<QWidget*>(cxTrackBar1), static_cast<QWidget*>(cxButton4)})
        padLeft = std::min(padLeft, qreal(control->geometry().left() - Map1->mapTo(this, QPoint()).x()));
    free.setRight(padLeft);
    const QRectF legend = Map1->legendBox();
    if (!legend.isEmpty() && legend.intersects(free)) {
        QRectF sides[] = {free, free, free, free};
        sides[0].setLeft(std::max(free.left(), legend.right()));
        sides[1].setRight(std::min(free.right(), legend.left()));
        sides[2].setBottom(std::min(free.bottom(), legend.top()));
        sides[3].setTop(std::max(free.top(), legend.bottom()));
        const auto area = [](const QRectF& r) { return r.isValid() ? r.width() * r.height() : 0.0; };
        free = *std::max_element(std::begin(sides), std::end(sides),
                                 [&](const QRectF& a, const QRectF& b) { return area(a) < area(b); });
    }
    return free;
}

bool MapPanel::BuildMap(const QString& dataFolder)
{
    programFolder_ = QFileInfo(dataFolder).path();
    const bool built = setUpMunicipalityMap(Map1->model(), dataFolder);
    Map1->refresh();
    if (built)
        emit mapBuilt();
    return built;
}

void MapPanel::cxTrackBar1PropertiesChange()
{
    WorkExtent = Map1->Extent();
    const int position = cxTrackBar1->value();
    WorkExtent = navigation::extentAfterZoom(WorkExtent, Map1->FullExtent(), position, LastZoomPosition);
    Map1->setExtent(WorkExtent);
    cxTrackBar1->update();
    LastZoomPosition = position;
}

void MapPanel::cxButton1Click()
{
    cxTrackBar1->setValue(cxTrackBar1->value() - 1);
}

void MapPanel::cxButton2Click()
{
    cxTrackBar1->setValue(cxTrackBar1->value() + 1);
}

void MapPanel::panStep(navigation::PanDirection direction)
{
    if (!navigation::canPan(cxTrackBar1->value()))
        return;
    WorkExtent = navigation::extentAfterPan(Map1->Extent(), direction);
    Map1->setExtent(WorkExtent);
    cxTrackBar1->update();
}

void MapPanel::cxButton3Click()
{
    panStep(navigation::PanDirection::Up);
}

void MapPanel::cxButton4Click()
{
    panStep(navigation::PanDirection::Left);
}

void MapPanel::cxButton5Click()
{
    panStep(navigation::PanDirection::Right);
}

void MapPanel::cxButton6Click()
{
    panStep(navigation::PanDirection::Down);
}

// A second press leaves the identify mode.
void MapPanel::cxButton7Click()
{
    const bool identifying = Map1->MousePointer() == PointerMode::Identify;
    Map1->setMousePointer(identifying ? PointerMode::Pan : PointerMode::Identify);
    cxButton7->setChecked(!identifying);
}

void MapPanel::Map1DblClick()
{
    Map1->setMousePointer(PointerMode::Identify);
}

void MapPanel::Map1MouseMove(int x, int y)
{
    const MapPoint point = Map1->toMapPoint(x, y);
    QString readout = pointerReadout(point);
    if (!valueOfCode_.isEmpty()) {
        const MapLayer& municipalities = Map1->Layers().item(QString::fromLatin1(layer_names::Municipalities));
        const std::vector<MapFeature> under = municipalities.featuresAt(point);
        const auto found = under.empty() ? valueOfCode_.constEnd()
                                         : valueOfCode_.constFind(under.front().text(QString::fromLatin1(municipality_fields::Code)));
        if (found != valueOfCode_.constEnd())
            readout += QStringLiteral("   ") + (*found ? numberText(**found, decimalsFor(valueOfCode_))
                                                             + QLatin1Char(' ') + valueUnit_
                                                       : QStringLiteral("Sin datos"));
    }
    Label1->setText(readout);
}

IndicatorSet& MapPanel::indicators()
{
    if (!indicators_) {
        municipalities_ = readMunicipalityDirectory(programFolder_);
        indicators_ = &folderIndicators(programFolder_);
    }
    return *indicators_;
}

bool MapPanel::colourBy(const QString& indicatorId)
{
    if (!thematicBar->hasIndicators() && !indicatorId.isEmpty())
        thematicBar->setIndicators(indicators().indicators());
    return thematicBar->choose(indicatorId);
}

void MapPanel::ColorearPorChange()
{
    const QString id = thematicBar->chosenId();
    valueOfCode_.clear();
    if (id.isEmpty()) {
        showDepartments(Map1->model());
        Map1->setLegend(std::nullopt);
        Map1->refresh();
        emit departmentsShown();
        return;
    }
    IndicatorSet& set = indicators();
    const std::optional<Indicator> indicator = set.find(id);
    if (!indicator)
        return;
    const auto values = set.values(*indicator, municipalities_);
    const ThematicMap thematic = buildThematicMap(*indicator, municipalities_, values, thematicBar->method());
    for (qsizetype i = 0; i < municipalities_.size(); ++i)
        valueOfCode_.insert(municipalities_[i].code, values[std::size_t(i)]);
    valueUnit_ = indicator->unit;
    showThematicMap(Map1->model(), thematic);
    Map1->setLegend(thematic);
    Map1->refresh();
    emit indicatorShown(*indicator, rankMunicipalities(*indicator, municipalities_, values));
}

// Every button acts alike. Identify lasts one press: found or not, the map goes back to pan mode.
void MapPanel::Map1MouseDown(Qt::MouseButton, int x, int y)
{
    if (Map1->MousePointer() == PointerMode::Identify) {
        Map1->setMousePointer(PointerMode::Pan);
        emit identifyRequested(Map1->toMapPoint(x, y));
    } else if (Map1->MousePointer() == PointerMode::Pan) {
        Map1->pan();
    }
    cxTrackBar1->update();
}

bool MapPanel::isWebMapActive() const
{
    return cxButton9->property("skinName").toString() == QLatin1String(kActiveViewLook);
}

void MapPanel::LoadWebMapPage()
{
    WebBrowser3->lower();
    WebBrowser3->hide();
    WebBrowser3->loadHtml(webMapPage(), webMapBaseAddress());
    ScriptWindow = WebBrowser3;
}

void MapPanel::cxButton9Click()
{
    setViewButtonLook(cxButton8, false);
    setViewButtonLook(cxButton9, true);
    Map1->hide();
    thematicBar->hide();
    WebBrowser3->show();
    WebBrowser3->raise();
    RecenterWebMap();
}

void MapPanel::cxButton8Click()
{
    setViewButtonLook(cxButton9, false);
    setViewButtonLook(cxButton8, true);
    Map1->show();
    thematicBar->show();
    WebBrowser3->hide();
    WebBrowser3->lower();
}

void MapPanel::RecenterWebMap()
{
    if (!ScriptWindow)
        return;
    const MapPoint centre = Map1->Extent().center();
    ScriptWindow->runScript(gotoLatLngCall(centre.y, centre.x));
}

void MapPanel::cxComboBox1PropertiesEditValueChanged()
{
    emit searchRequested();
}

void MapPanel::showMunicipality(const MunicipalityChoice& choice)
{
    Map1->setHighlight(choice.polygon);
    const MapRectangle extent = navigation::extentFitting(choice.extent, Map1->size(), uncoveredMapPart(), kFitMargin);
    const Viewport shown(extent, Map1->size());
    const Viewport full(Map1->FullExtent(), Map1->size());
    showZoomPosition(navigation::positionNearest(shown.unitsPerPixel(), full.unitsPerPixel()));
    Map1->setExtent(extent);
    cxTrackBar1->setFocus();
    cxButton13->setVisible(choice.showsFichaIne);
    Map1->flashShape(choice.polygon, 2);
    if (isWebMapActive())
        RecenterWebMap();
}

void MapPanel::clearMunicipality()
{
    Map1->setHighlight({});
    cxButton13->hide();
    cxButton14->hide();
}

void MapPanel::markOffline()
{
    // The plan is a local document: "PDM" works offline.
    cxButton9->setEnabled(false);
    cxButton9->setToolTip(QString::fromUtf8(kWebMapOffline));
    cxButton13->setEnabled(false);
    cxButton13->setToolTip(QString::fromUtf8(kFichaIneOffline));
}
