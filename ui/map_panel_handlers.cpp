// The map panel's handlers: zoom and pan, the pointer readout, the identify click, the two
// views and what a selection shows on them.
#include "ui/map_panel.h"

#include "core/indicators/indicator_set.h"
#include "core/indicators/national_picture.h"
#include "core/indicators/thematic_map.h"
#include "core/report/ranking_workbook.h"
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
// markOffline sets these as the tooltips of the buttons it disables.
const char kWebMapOffline[] = "Sin conexión a Internet: el mapa web no está disponible.";
const char kFichaIneOffline[] = "Sin conexión a Internet: la Ficha INE no está disponible.";

const char kActiveLookStyle[] =
    "QPushButton { color: white; border: 1px solid #1b4f8a; border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6fa8dc, stop:0.5 #2f6fb3, stop:1 #1b4f8a); }";

// The active view's button carries the look; the other keeps the native style.
void setViewButtonLook(QPushButton* button, bool active)
{
    // The property is the only record of which view is active, and isWebMapActive reads it back,
    // so the button's look and the view state cannot disagree.
    button->setProperty("skinName", active ? QString::fromLatin1(kActiveViewLook) : QString());
    // An empty style sheet returns the button to the native style.
    button->setStyleSheet(active ? QString::fromLatin1(kActiveLookStyle) : QString());
}

} // namespace

void MapPanel::wireEvents()
{
    // Wraps a member handler in a slot that runs it through reportingErrors. The handler pointer
    // is copied into the slot, and the inner lambda's references are used only during the call.
    const auto handle = [this](auto handler) { return [this, handler] { reportingErrors(this, [&] { (this->*handler)(); }); }; };
    connect(zoomBar, &QSlider::valueChanged, this, handle(&MapPanel::applyZoomBarPosition));
    // The web map's page loads when it is first shown: it takes the map's centre once it can.
    connect(webMapBrowser, &BrowserWidget::pageLoaded, this, [this] {
        // While the GIS view is shown, the load does nothing more; showWebMapView recentres the
        // map when the user switches to the web view.
        if (isWebMapActive())
            reportingErrors(this, [this] { recenterWebMap(); });
    });
    connect(zoomInButton, &QPushButton::clicked, this, handle(&MapPanel::zoomIn));
    connect(zoomOutButton, &QPushButton::clicked, this, handle(&MapPanel::zoomOut));
    connect(panUpButton, &QPushButton::clicked, this, handle(&MapPanel::panUp));
    connect(panLeftButton, &QPushButton::clicked, this, handle(&MapPanel::panLeft));
    connect(panRightButton, &QPushButton::clicked, this, handle(&MapPanel::panRight));
    connect(panDownButton, &QPushButton::clicked, this, handle(&MapPanel::panDown));
    connect(identifyButton, &QPushButton::clicked, this, handle(&MapPanel::toggleIdentify));
    // A double click enters identify mode, so the next press identifies.
    connect(mapView, &MapControl::doubleClicked, this, handle(&MapPanel::startIdentifying));
    // Keeps the button's check state equal to the map's pointer mode, whichever path changed it,
    // including handleMapPress returning to pan.
    connect(mapView, &MapControl::pointerModeChanged, identifyButton,
            [this](PointerMode mode) { identifyButton->setChecked(mode == PointerMode::Identify); });
    connect(mapView, &MapControl::mouseMoved, this, [this](Qt::KeyboardModifiers, int x, int y) {
        reportingErrors(this, [&] { showPointerReadout(x, y); });
    });
    connect(mapView, &MapControl::mousePressed, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        reportingErrors(this, [&] { handleMapPress(button, x, y); });
    });
    connect(thematicBar->indicatorChoice, &LazyComboBox::aboutToShowPopup, this, [this] {
        reportingErrors(this, [this] {
            // The catalogue is read only when the list first opens; colourBy fills it the same way
            // when code chooses an indicator.
            if (!thematicBar->hasIndicators())
                thematicBar->setIndicators(indicators().indicators());
        });
    });
    connect(thematicBar, &ThematicBar::changed, this, handle(&MapPanel::applyChosenColouring));
    // The GIS view starts as the active one.
    setViewButtonLook(gisViewButton, true);
    setViewButtonLook(webMapViewButton, false);
    // The search button emits directly, without resolving or committing the selector's text.
    connect(searchButton, &QPushButton::clicked, this, &MapPanel::searchRequested);
    connect(gisViewButton, &QPushButton::clicked, this, handle(&MapPanel::showGisView));
    connect(webMapViewButton, &QPushButton::clicked, this, handle(&MapPanel::showWebMapView));
}

// The wheel zooms one step of the track bar about the point under the pointer, which stays
// put. A horizontal wheel is another kind of message and goes on to the map.
bool MapPanel::handleMapWheel(QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint turn = wheel->angleDelta();
    // A purely horizontal turn is left to the map, while a diagonal one zooms by its vertical
    // part.
    if (turn.y() == 0 && turn.x() != 0)
        return false;
    // Returns true whatever the zoom does, so the map never also receives a vertical wheel.
    reportingErrors(this, [&] { zoomAbout(wheel->position(), navigation::positionAfterWheel(zoomBar->value(), turn.y())); });
    return true;
}

void MapPanel::zoomAbout(const QPointF& pixel, int position)
{
    const int last = zoomBar->value();
    // If the wheel leaves the position unchanged, the extent and the readout stay as they are.
    if (position == last)
        return;
    // Reaching the full-extent position shows the whole map exactly. Otherwise a lower position
    // halves the extent and a higher one doubles it, about the map point under the pointer, by one
    // factor however many positions the wheel moved.
    const MapRectangle extent = position == navigation::FullExtentPosition
                                    ? mapView->model().fullExtent()
                                    : navigation::extentZoomedAbout(mapView->model().extent(), mapView->toMapPoint(pixel.x(), pixel.y()),
                                                                    position < last ? 0.5 : 2.0);
    // The bar is set with its signal blocked, so applyZoomBarPosition does not zoom a second time.
    showZoomPosition(position);
    mapView->setExtent(extent);
    // The pointer has not moved but the map under it has, so the readout is refreshed for the same
    // pixel.
    showPointerReadout(int(pixel.x()), int(pixel.y()));
}

// The track bar shows the position without running its own one-step zoom.
void MapPanel::showZoomPosition(int position)
{
    const QSignalBlocker quiet(zoomBar);
    zoomBar->setValue(position);
    // Kept in step so that the next bar move computes its zoom from this position.
    lastZoomPosition_ = position;
}

// The part of the map that no overlay covers: below "Colorear por:", left of the navigation
// pad, and beside, above or below the legend, whichever leaves more.
QRectF MapPanel::uncoveredMapPart() const
{
    QRectF free = mapView->rect();
    // Converted to map coordinates: the bar's bottom in the panel minus the map's top in the
    // panel.
    if (thematicBar->isVisible())
        free.setTop(std::max(free.top(), qreal(thematicBar->geometry().bottom() - mapView->mapTo(this, QPoint()).y())));
    qreal padLeft = free.right();
    // zoomBar and panLeftButton hold the pad's left edges, x 522 and 502 in the design, so the
    // lesser one, the left button's, bounds the free part.
    for (const QWidget* control : {static_cast<QWidget*>(zoomBar), static_cast<QWidget*>(panLeftButton)})
        padLeft = std::min(padLeft, qreal(control->geometry().left() - mapView->mapTo(this, QPoint()).x()));
    free.setRight(padLeft);
    const QRectF legend = mapView->legendBox();
    // Example: with a free part 500 by 400 from the origin and a legend from x 10 to 110 and y 300
    // to 400, the part right of it is 390 by 400, left 10 by 400, above 500 by 300 and below
    // nothing. The part right of the legend wins.
    if (!legend.isEmpty() && legend.intersects(free)) {
        QRectF sides[] = {free, free, free, free};
        sides[0].setLeft(std::max(free.left(), legend.right()));
        sides[1].setRight(std::min(free.right(), legend.left()));
        sides[2].setBottom(std::min(free.bottom(), legend.top()));
        sides[3].setTop(std::max(free.top(), legend.bottom()));
        // Rectangles that the cut leaves empty or inverted count as zero area.
        const auto area = [](const QRectF& r) { return r.isValid() ? r.width() * r.height() : 0.0; };
        free = *std::max_element(std::begin(sides), std::end(sides),
                                 [&](const QRectF& a, const QRectF& b) { return area(a) < area(b); });
    }
    return free;
}

bool MapPanel::buildMap(const QString& dataFolder)
{
    // programFolder_ is the folder that contains the data folder, so a data folder /app/data gives
    // /app; indicators() passes it to folderIndicators.
    programFolder_ = QFileInfo(dataFolder).path();
    const bool built = setUpMunicipalityMap(mapView->model(), dataFolder);
    // The map is refreshed even when the setup fails, and mapBuilt is emitted only on success.
    mapView->refresh();
    if (built)
        emit mapBuilt();
    return built;
}

void MapPanel::applyZoomBarPosition()
{
    // The current extent is read fresh each time, so pans made since the last step are kept.
    workExtent_ = mapView->model().extent();
    const int position = zoomBar->value();
    // The new extent depends on both the new position and lastZoomPosition_, which is updated only
    // after the extent is applied.
    workExtent_ = navigation::extentAfterZoom(workExtent_, mapView->model().fullExtent(), position, lastZoomPosition_);
    mapView->setExtent(workExtent_);
    zoomBar->update();
    lastZoomPosition_ = position;
}

void MapPanel::zoomIn()
{
    // Lower positions are closer. QSlider clamps to 0..9 and emits nothing for an unchanged value,
    // so at either end this does nothing; otherwise valueChanged runs applyZoomBarPosition.
    zoomBar->setValue(zoomBar->value() - 1);
}

void MapPanel::zoomOut()
{
    zoomBar->setValue(zoomBar->value() + 1);
}

void MapPanel::panStep(navigation::PanDirection direction)
{
    // navigation::canPan decides from the bar position whether panning is allowed; when it
    // refuses, the press does nothing.
    if (!navigation::canPan(zoomBar->value()))
        return;
    workExtent_ = navigation::extentAfterPan(mapView->model().extent(), direction);
    mapView->setExtent(workExtent_);
    // The bar is only repainted, because a pan leaves its position unchanged.
    zoomBar->update();
}

void MapPanel::panUp()
{
    panStep(navigation::PanDirection::Up);
}

void MapPanel::panLeft()
{
    panStep(navigation::PanDirection::Left);
}

void MapPanel::panRight()
{
    panStep(navigation::PanDirection::Right);
}

void MapPanel::panDown()
{
    panStep(navigation::PanDirection::Down);
}

// A second press leaves the identify mode.
void MapPanel::toggleIdentify()
{
    const bool identifying = mapView->pointerMode() == PointerMode::Identify;
    // From identify the map returns to pan; from any other mode it enters identify.
    mapView->setPointerMode(identifying ? PointerMode::Pan : PointerMode::Identify);
    identifyButton->setChecked(!identifying);
}

void MapPanel::startIdentifying()
{
    mapView->setPointerMode(PointerMode::Identify);
}

void MapPanel::showPointerReadout(int x, int y)
{
    const MapPoint point = mapView->toMapPoint(x, y);
    QString readout = pointerReadout(point);
    // This runs only while an indicator colours the map, since the department colouring leaves
    // valueOfCode_ empty.
    if (!valueOfCode_.isEmpty()) {
        const MapLayer& municipalities = mapView->model().layers().item(QString::fromLatin1(layer_names::Municipalities));
        const std::vector<MapFeature> under = municipalities.featuresAt(point);
        // The first municipality under the point gives the code. No municipality, or a code
        // without an entry, adds nothing, while an entry without a value adds Sin datos.
        const auto found = under.empty() ? valueOfCode_.constEnd()
                                         : valueOfCode_.constFind(under.front().text(QString::fromLatin1(municipality_fields::Code)));
        if (found != valueOfCode_.constEnd())
            readout += QStringLiteral("   ") + (*found ? numberText(**found, decimalsFor(valueOfCode_))
                                                             + QLatin1Char(' ') + valueUnit_
                                                       : QStringLiteral("Sin datos"));
    }
    pointerReadoutLabel->setText(readout);
}

IndicatorSet& MapPanel::indicators()
{
    // The municipality list and the catalogue pointer are set together on first use and then kept
    // for the panel's life.
    if (!indicators_) {
        // The map's own layer, already read, rather than the data folder's file again.
        const MapLayer& layer = mapView->model().layers().item(QString::fromLatin1(layer_names::Municipalities));
        // A layer without a dataset gives an empty municipality list rather than an error.
        municipalities_ = layer.dataset() ? municipalityEntries(*layer.dataset()) : QList<MunicipalityEntry>();
        indicators_ = &folderIndicators(programFolder_);
    }
    return *indicators_;
}

bool MapPanel::colourBy(const QString& indicatorId)
{
    // An empty id means the department colouring, which needs no catalogue, so only a real id
    // loads it.
    if (!thematicBar->hasIndicators() && !indicatorId.isEmpty())
        thematicBar->setIndicators(indicators().indicators());
    return thematicBar->choose(indicatorId);
}

void MapPanel::applyChosenColouring()
{
    const QString id = thematicBar->chosenId();
    // Cleared before either branch, so the readout stops showing old values even when no picture
    // is made.
    valueOfCode_.clear();
    if (id.isEmpty()) {
        showDepartments(mapView->model());
        mapView->setLegend(std::nullopt);
        mapView->refresh();
        emit departmentsShown();
        return;
    }
    const std::optional<NationalPicture> picture = nationalPicture(indicators(), id, municipalities_, thematicBar->method());
    // With no picture, the map keeps its previous colours and legend, and no signal is emitted.
    if (!picture)
        return;
    valueOfCode_ = picture->valueOfCode;
    valueUnit_ = picture->indicator.unit;
    showThematicMap(mapView->model(), picture->map);
    mapView->setLegend(picture->map);
    mapView->refresh();
    emit indicatorShown(picture->indicator, picture->ranking);
}

// Every button acts alike. Identify lasts one press: found or not, the map goes back to pan mode.
void MapPanel::handleMapPress(Qt::MouseButton, int x, int y)
{
    // Identify mode is left before identifyRequested is emitted, so the button unchecks and
    // receivers already see the map in pan mode.
    if (mapView->pointerMode() == PointerMode::Identify) {
        mapView->setPointerMode(PointerMode::Pan);
        emit identifyRequested(mapView->toMapPoint(x, y));
    } else if (mapView->pointerMode() == PointerMode::Pan) {
        // Any other pointer mode only repaints the bar.
        mapView->pan();
    }
    zoomBar->update();
}

bool MapPanel::isWebMapActive() const
{
    return webMapViewButton->property("skinName").toString() == QLatin1String(kActiveViewLook);
}

void MapPanel::loadWebMapPage()
{
    // The page loads hidden behind the map, so loading it does not change which view is seen.
    webMapBrowser->lower();
    webMapBrowser->hide();
    webMapBrowser->loadHtml(webMapPage(), webMapBaseAddress());
    // From here on recenterWebMap has a page to send to; before this, recentering does nothing.
    webMapPage_ = webMapBrowser;
}

void MapPanel::showWebMapView()
{
    setViewButtonLook(gisViewButton, false);
    setViewButtonLook(webMapViewButton, true);
    mapView->hide();
    // Hiding the colouring bar also reaches the event filter, which drops the bar from the map's
    // overlays.
    thematicBar->hide();
    webMapBrowser->show();
    webMapBrowser->raise();
    // The web map opens on the GIS map's current centre, and if the page is still loading, the
    // pageLoaded slot repeats this.
    recenterWebMap();
}

void MapPanel::showGisView()
{
    setViewButtonLook(webMapViewButton, false);
    setViewButtonLook(gisViewButton, true);
    mapView->show();
    thematicBar->show();
    webMapBrowser->hide();
    // The GIS map's extent is not touched, so switching back shows it as it was left.
    webMapBrowser->lower();
}

void MapPanel::recenterWebMap()
{
    if (!webMapPage_)
        return;
    const MapPoint centre = mapView->model().extent().center();
    // y is passed as the latitude and x as the longitude.
    webMapPage_->runScript(gotoLatLngCall(centre.y, centre.x));
}

void MapPanel::requestSearch()
{
    emit searchRequested();
}

void MapPanel::showMunicipality(const MunicipalityChoice& choice)
{
    mapView->setHighlight(choice.polygon);
    // The extent is fitted into the part no overlay covers, with kFitMargin on each side, so the
    // outline does not fall under the pad, the colouring bar or the legend.
    const MapRectangle extent = navigation::extentFitting(choice.extent, mapView->size(), uncoveredMapPart(), kFitMargin);
    const Viewport shown(extent, mapView->size());
    const Viewport full(mapView->model().fullExtent(), mapView->size());
    // The bar shows the position nearest the new scale without running its own zoom, and
    // lastZoomPosition_ follows, so the next bar step starts from it.
    showZoomPosition(navigation::positionNearest(shown.unitsPerPixel(), full.unitsPerPixel()));
    mapView->setExtent(extent);
    // With focus on the bar, the arrow keys step the zoom from the municipality's view.
    zoomBar->setFocus();
    fichaIneButton->setVisible(choice.showsFichaIne);
    mapView->flashShape(choice.polygon, 2);
    if (isWebMapActive())
        recenterWebMap();
}

void MapPanel::clearMunicipality()
{
    // An empty highlight removes the outline, and the extent and zoom stay where they were.
    mapView->setHighlight({});
    fichaIneButton->hide();
    pdmButton->hide();
}

void MapPanel::markOffline()
{
    // The plan is a local document: "PDM" works offline.
    webMapViewButton->setEnabled(false);
    webMapViewButton->setToolTip(QString::fromUtf8(kWebMapOffline));
    // The disabled buttons keep tooltips that say why they do nothing.
    fichaIneButton->setEnabled(false);
    fichaIneButton->setToolTip(QString::fromUtf8(kFichaIneOffline));
}
