/*
 * Shows a layer collection in a widget by drawing the map into an offscreen image from the event
 * loop, then painting that image: shifted during a drag, and stretched after a zoom until the next
 * drawing arrives. refresh only posts one queued redraw. redraw renders the layers with hooks that
 * emit beforeLayerDraw and afterLayerDraw, and while it runs drawShape paints into the drawing in
 * progress. A press followed by pan() makes moves shift the image, and the release turns that
 * pixel offset into a new extent. flashShape toggles an inverted outline on a timer above the
 * image.
 */
#include "map_view/map_control.h"

#include "map_view/map_renderer.h"
#include "map_view/shape_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

const QColor kBackground = Qt::white;
const int kFlashStepMs = 120;

} // namespace

MapControl::MapControl(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills every pixel, background included, so Qt need not erase the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported with no button held, so mouseMoved follows the pointer all the time.
    setMouseTracking(true);
    updatePointerShape();
    flashTimer_.setInterval(kFlashStepMs);
    connect(&flashTimer_, &QTimer::timeout, this, &MapControl::flashStep);
}

MapControl::~MapControl() = default;

Viewport MapControl::viewport() const
{
    return Viewport(requested_, QSizeF(size()));
}

MapRectangle MapControl::Extent() const
{
    return viewport().extent();
}

void MapControl::setExtent(const MapRectangle& extent)
{
    requested_ = extent;
    refresh();
}

MapRectangle MapControl::FullExtent() const
{
    return layers_.extent();
}

void MapControl::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    updatePointerShape();
}

void MapControl::updatePointerShape()
{
    if (panning_)
        setCursor(Qt::ClosedHandCursor);
    else if (mousePointer_ == PanPointer)
        setCursor(Qt::OpenHandCursor);
    else if (mousePointer_ == IdentifyPointer)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void MapControl::refresh()
{
    // Any number of requests in one turn of the event loop collapse into one queued redraw.
    if (redrawPosted_)
        return;
    redrawPosted_ = true;
    QMetaObject::invokeMethod(this, &MapControl::redraw, Qt::QueuedConnection);
}

// Runs from the event loop. A handler of the layer events may open a dialog, whose event loop
// can bring another request here; that one waits for the drawing in progress.
void MapControl::redraw()
{
    // Cleared before drawing so that a request made during the drawing can post again.
    redrawPosted_ = false;
    // Reached from a nested event loop opened by a hook: the request is kept and repeated once
    // when this drawing ends.
    if (drawingNow_) {
        redrawAgain_ = true;
        return;
    }
    const Viewport view = viewport();
    const qreal pixelRatio = devicePixelRatioF();
    // Opaque: the drawing starts white, and an opaque image is copied to the screen, not blended.
    QImage image((QSizeF(size()) * pixelRatio).toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return; // no window yet; its first size asks again
    image.setDevicePixelRatio(pixelRatio);
    image.fill(kBackground);

    // Resets the drawing state on every way out, an exception from a hook included; otherwise
    // drawingNow_ would stay true and every later redraw would only set redrawAgain_.
    struct InProgress {
        MapControl& map;
        ~InProgress()
        {
            map.activePainter_ = nullptr;
            map.activeView_ = nullptr;
            map.drawingNow_ = false;
        }
    } inProgress{*this};
    drawingNow_ = true;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Lets drawShape, called from a hook, paint into this drawing at this view.
        activePainter_ = &painter;
        activeView_ = &view;
        renderMap(painter, view, layers_,
                  {[this](int index) { emit beforeLayerDraw(index); }, [this](int index) { emit afterLayerDraw(index); }});
    }
    drawing_ = std::move(image);
    // Kept with the image so that paintEvent and drawShape place it by the area it was drawn for,
    // not the area shown now.
    drawingView_ = view;
    update();
    if (redrawAgain_) {
        redrawAgain_ = false;
        refresh();
    }
}

MapPoint MapControl::toMapPoint(double x, double y) const
{
    // During a drag the image is shown moved by panOffset_, so the pixel is moved back first to
    // name the map point drawn under it.
    return viewport().toMapPoint(QPointF(x, y) - panOffset_);
}

void MapControl::pan()
{
    // Needs a press still held; a second call during a drag keeps the offset already moved.
    if (!buttonDown_ || panning_)
        return;
    panning_ = true;
    panOffset_ = QPoint();
    updatePointerShape();
}

void MapControl::finishPan()
{
    if (!panning_)
        return;
    panning_ = false;
    updatePointerShape();
    const QPoint moved = panOffset_;
    panOffset_ = QPoint();
    if (moved.isNull())
        return;
    const Viewport view = viewport();
    MapRectangle extent = view.extent();
    // Dragging right shows land further west, so x is negated; pixel y grows downward and north
    // upward, so y is not. For example, 10 pixels right and 10 down at 0.5 units a pixel move the
    // extent 5 units west and 5 north.
    const double dx = -moved.x() * view.unitsPerPixel();
    const double dy = moved.y() * view.unitsPerPixel();
    extent = MapRectangle(extent.west() + dx, extent.south() + dy, extent.east() + dx, extent.north() + dy);
    setExtent(extent);
}

void MapControl::flashShape(const MapPolygon& shape, int times)
{
    // A new flash replaces one in progress.
    flashTimer_.stop();
    flashed_ = shape;
    flashOn_ = !shape.isEmpty() && times > 0;
    // Each step toggles the outline, starting lit: times 2 gives 3 steps, so the outline goes
    // dark, lit, then dark and cleared at the third.
    flashStepsLeft_ = flashOn_ ? 2 * times - 1 : 0;
    if (flashStepsLeft_ > 0)
        flashTimer_.start();
    update();
}

void MapControl::flashStep()
{
    flashOn_ = !flashOn_;
    if (--flashStepsLeft_ <= 0) {
        flashTimer_.stop();
        flashOn_ = false;
        flashed_.clear();
    }
    update();
}

void MapControl::drawShape(const MapPolygon& shape, const MapSymbol& symbol)
{
    if (shape.isEmpty())
        return;
    // Inside a drawing, from a layer hook: the shape becomes part of that drawing, at that point
    // in the layer order.
    if (activePainter_) {
        ShapePainter(*activePainter_, *activeView_).drawPolygon(*shape.geometry(), symbol);
        return;
    }
    // Outside a drawing the shape goes onto the kept image at that image's own view, so it stays
    // aligned while the image is shown moved or stretched.
    if (drawing_.isNull())
        return;
    QPainter painter(&drawing_);
    painter.setRenderHint(QPainter::Antialiasing);
    ShapePainter(painter, drawingView_).drawPolygon(*shape.geometry(), symbol);
    update();
}

// The last drawing is placed where its area lies now: moved while dragging, and scaled for the
// moment between a zoom and the drawing that follows it.
void MapControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Viewport view = viewport();
    if (!drawing_.isNull() && drawingView_.isValid() && view.isValid()) {
        const QPointF corner =
            view.toPixel(drawingView_.extent().west(), drawingView_.extent().north()) + QPointF(panOffset_);
        // Above 1 after zooming in: a view with half the units per pixel gives 2, doubling the
        // drawing's size on screen.
        const double scale = drawingView_.unitsPerPixel() / view.unitsPerPixel();
        if (qFuzzyCompare(scale, 1.0)) {
            // Only the strips a moved drawing leaves bare need the background.
            const QRect target(corner.toPoint(), drawing_.deviceIndependentSize().toSize());
            for (const QRect& bare : QRegion(rect()).subtracted(target))
                painter.fillRect(bare, kBackground);
            painter.drawImage(target.topLeft(), drawing_);
        } else {
            painter.fillRect(rect(), kBackground);
            painter.drawImage(QRectF(corner, drawingView_.size() * scale), drawing_);
        }
    } else {
        painter.fillRect(rect(), kBackground);
    }
    // Drawn over the image at each paint rather than into it, so a dark step needs only a repaint
    // without it.
    if (flashOn_ && view.isValid()) {
        painter.translate(panOffset_);
        // Difference with white inverts the pixels under the shape, so it shows over any colours.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        MapSymbol inverse;
        inverse.color = Qt::white;
        inverse.outlineColor = Qt::white;
        ShapePainter(painter, view).drawPolygon(*flashed_.geometry(), inverse);
    }
}

void MapControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void MapControl::mousePressEvent(QMouseEvent* event)
{
    // Ends a drag still open, as when a release went unseen, before the new press starts.
    finishPan();
    // Set before the signal so that a handler calling pan() finds the button down.
    buttonDown_ = true;
    pressPosition_ = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), pressPosition_.x(), pressPosition_.y());
}

void MapControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (panning_) {
        // Only the kept image moves; the map is drawn again when the drag ends.
        panOffset_ = position - pressPosition_;
        update();
    }
    emit mouseMoved(event->modifiers(), position.x(), position.y());
}

void MapControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag ends only when every button is up.
    if (event->buttons() != Qt::NoButton)
        return;
    buttonDown_ = false;
    finishPan();
}

// The second press of a double click only switches modes; it neither identifies nor drags.
void MapControl::mouseDoubleClickEvent(QMouseEvent*)
{
    // Marks the button as held so the release that follows clears it like any other.
    buttonDown_ = true;
    emit doubleClicked();
}
