// Map handlers of the main window: set-up, zoom and pan, the pointer readout and the identify click.
#include "ui/main_window.h"

#include "ui/error_report.h"
#include "ui/map_control.h"
#include "core/map/layer_names.h"
#include "core/map/map_setup.h"
#include "core/map/navigation.h"
#include "core/map/pointer_readout.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>

namespace {

const char kDataFolder[] = "bases";
const char kNameField[] = "MUNICIPIO";

} // namespace

void TBase::wireMapEvents()
{
    // Wraps a TBase member-function pointer into a slot that calls it on this under
    // reportingErrors, so an error in one handler is shown and does not reach Qt's event loop.
    const auto handle = [this](auto handler) { return [this, handler] { reportingErrors(this, [&] { (this->*handler)(); }); }; };
    connect(cxTrackBar1, &QSlider::valueChanged, this, handle(&TBase::cxTrackBar1PropertiesChange));
    connect(cxButton1, &QPushButton::clicked, this, handle(&TBase::cxButton1Click));
    connect(cxButton2, &QPushButton::clicked, this, handle(&TBase::cxButton2Click));
    connect(cxButton3, &QPushButton::clicked, this, handle(&TBase::cxButton3Click));
    connect(cxButton4, &QPushButton::clicked, this, handle(&TBase::cxButton4Click));
    connect(cxButton5, &QPushButton::clicked, this, handle(&TBase::cxButton5Click));
    connect(cxButton6, &QPushButton::clicked, this, handle(&TBase::cxButton6Click));
    connect(cxButton7, &QPushButton::clicked, this, handle(&TBase::cxButton7Click));
    connect(Map1, &MapControl::doubleClicked, this, handle(&TBase::Map1DblClick));
    // The modifiers are dropped; only the point reaches the handler.
    connect(Map1, &MapControl::mouseMoved, this, [this](Qt::KeyboardModifiers, int x, int y) {
        reportingErrors(this, [&] { Map1MouseMove(x, y); });
    });
    // The modifiers are dropped. The button is passed on, but Map1MouseDown ignores it.
    connect(Map1, &MapControl::mousePressed, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        reportingErrors(this, [&] { Map1MouseDown(button, x, y); });
    });
}

// The wheel over the map moves the zoom track bar, one position per wheel event.
// A horizontal wheel is another kind of message and goes on to the map.
bool TBase::mapWindowProc(QEvent* event)
{
    // Events other than the wheel go on to the map unchanged.
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint turn = wheel->angleDelta();
    // A turn with both components counts as vertical and only its y part is used.
    if (turn.y() == 0 && turn.x() != 0)
        return false;
    // Setting the track bar fires valueChanged, which runs cxTrackBar1PropertiesChange and applies
    // the zoom.
    reportingErrors(this, [&] { cxTrackBar1->setValue(navigation::positionAfterWheel(cxTrackBar1->value(), turn.y())); });
    // The event is consumed, so the map does not also react to the same wheel turn.
    return true;
}

bool TBase::BuildMap()
{
    const bool built = setUpMunicipalityMap(Map1->model(), programFolder() + QString::fromLatin1(kDataFolder));
    // The map is refreshed even when setup fails, so whatever was set up is drawn.
    Map1->refresh();
    return built;
}

void TBase::cxTrackBar1PropertiesChange()
{
    WorkExtent = Map1->Extent();
    const int position = cxTrackBar1->value();
    // The new extent depends on both the new position and LastZoomPosition, so the zoom is applied
    // relative to the last step.
    WorkExtent = navigation::extentAfterZoom(WorkExtent, Map1->FullExtent(), position, LastZoomPosition);
    Map1->setExtent(WorkExtent);
    cxTrackBar1->update();
    // Must be updated after the zoom, so that the next change is measured from this position.
    LastZoomPosition = position;
}

void TBase::cxButton1Click()
{
    // Only moves the track bar. The zoom itself follows from the valueChanged signal. At either
    // end of the range QSlider clamps the value, which then does not change, so nothing happens.
    cxTrackBar1->setValue(cxTrackBar1->value() - 1);
}

void TBase::cxButton2Click()
{
    cxTrackBar1->setValue(cxTrackBar1->value() + 1);
}

void TBase::panStep(navigation::PanDirection direction)
{
    // Whether panning is allowed depends only on the current zoom position. When it is not, the
    // extent stays as it is.
    if (!navigation::canPan(cxTrackBar1->value()))
        return;
    // The pan starts from the map's current extent, not from WorkExtent, so a change made directly
    // on the map is kept.
    WorkExtent = navigation::extentAfterPan(Map1->Extent(), direction);
    Map1->setExtent(WorkExtent);
    cxTrackBar1->update();
}

void TBase::cxButton3Click()
{
    panStep(navigation::PanDirection::Up);
}

void TBase::cxButton4Click()
{
    panStep(navigation::PanDirection::Left);
}

void TBase::cxButton5Click()
{
    panStep(navigation::PanDirection::Right);
}

void TBase::cxButton6Click()
{
    panStep(navigation::PanDirection::Down);
}

void TBase::cxButton7Click()
{
    // The mode lasts until the next press on the map, which Map1MouseDown handles.
    Map1->setMousePointer(PointerMode::Identify);
}

void TBase::Map1DblClick()
{
    Map1->setMousePointer(PointerMode::Identify);
}

void TBase::Map1MouseMove(int x, int y)
{
    Label1->setText(pointerReadout(Map1->toMapPoint(x, y)));
}

// Every button acts alike. Identify lasts one press: found or not, the map goes back to pan mode.
void TBase::Map1MouseDown(Qt::MouseButton, int x, int y)
{
    if (Map1->MousePointer() == PointerMode::Identify) {
        // Only the municipalities layer is searched. When several features lie under the point,
        // the first one found is used.
        MapLayer& municipalities = Map1->Layers().item(QString::fromLatin1(layer_names::Municipalities));
        const std::vector<MapFeature> found = municipalities.featuresAt(Map1->toMapPoint(x, y));
        if (!found.empty())
            setSelectorText(found.front().text(QString::fromLatin1(kNameField)));
        Map1->setMousePointer(PointerMode::Pan);
    } else if (Map1->MousePointer() == PointerMode::Pan) {
        // In pan mode a press starts the map's pan.
        Map1->pan();
    }
    cxTrackBar1->update();
}
