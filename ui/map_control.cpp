/*
 * Shows the core's MapModel by rendering it into a cached image in redraw. refresh queues that
 * redraw, so any number of requests in one event-loop turn make a single drawing. paintEvent
 * shifts or scales the cached image while a drag or zoom is in progress. placeLegend picks a
 * corner through chooseLegendPlace unless the user has dragged the legend, and keepLabelsClear
 * tells the model to keep labels off the legend and the overlays. Mouse presses on the legend drag
 * or collapse it; other presses are reported as signals, and pan() started during a press turns
 * into a new extent on release.
 */
#include "ui/map_control.h"

#include "core/indicators/legend_place.h"
#include "core/map/shape_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

const QColor kBackground = Qt::white;
const int kFlashStepMs = 120;
const qreal kLegendMargin = 10;
const qreal kToggleReach = 3; // the toggle answers a little beyond its triangle

} // namespace

MapControl::MapControl(QWidget* parent) : QWidget(parent)
{
    // Every branch of paintEvent fills the whole widget with the image or the background, so Qt
    // need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers moves without a pressed button, which the cursor hints over the legend
    // need.
    setMouseTracking(true);
    updatePointerShape();
    flashTimer_.setInterval(kFlashStepMs);
    connect(&flashTimer_, &QTimer::timeout, this, &MapControl::flashStep);
}

MapControl::~MapControl() = default;

MapModel& MapControl::model()
{
    model_.setSize(size());
    return model_;
}

const MapModel& MapControl::model() const
{
    model_.setSize(size());
    return model_;
}

void MapControl::setExtent(const MapRectangle& extent)
{
    model().setRequestedExtent(extent);
    refresh();
}

void MapControl::setHighlight(const MapPolygon& shape)
{
    model().setHighlight(shape);
    refresh();
}

void MapControl::setLegend(std::optional<ThematicMap> legend)
{
    legend_ = std::move(legend);
    // Removing the legend forgets any drag, so the next legend is placed automatically.
    if (!legend_)
        legendMoved_ = false;
    // Clearing the key makes placeLegend choose a place again, even if the view is unchanged.
    legendPlacedFor_.clear();
    placeLegend();
    keepLabelsClear();
    update();
}

void MapControl::setLegendCollapsed(bool collapsed)
{
    if (legendLook_.collapsed == collapsed)
        return;
    legendLook_.collapsed = collapsed;
    // The old box is kept so that a bottom legend can keep its bottom edge after resizing.
    const QRectF before = legendBox_;
    legendPlacedFor_.clear();
    placeLegend();
    // A collapsed bottom legend keeps its bottom edge, so that its title stays under the pointer.
    if (legendMoved_ && legend_ && (legendCorner_ == Qt::BottomLeftCorner || legendCorner_ == Qt::BottomRightCorner))
        moveLegendTo(QPointF(before.left(), before.bottom() - legendBox_.height()));
    keepLabelsClear();
    refresh();
    update();
}

void MapControl::setOverlays(const QList<QRectF>& overlays)
{
    // An unchanged list leaves the legend and the drawing untouched.
    if (overlays == overlays_)
        return;
    overlays_ = overlays;
    legendPlacedFor_.clear();
    placeLegend();
    keepLabelsClear();
    refresh();
}

// The legend's place is chosen again only for another view, selection, size or overlay, so
// that the drawing its choice causes does not move it again.
void MapControl::placeLegend()
{
    if (!legend_)
        return;
    const QSizeF size = legendSize(*legend_, legendLook_);
    // A dragged legend keeps its top-left corner; only its size changes, and moveLegendTo clamps
    // it back into the window.
    if (legendMoved_) {
        legendBox_.setSize(size);
        moveLegendTo(legendBox_.topLeft());
        return;
    }
    const Viewport view = model().viewport();
    const MapRectangle& e = view.extent();
    // The key joins the extent, the window size, the address of the highlight's geometry and the
    // legend size. A new geometry object therefore counts as a change even when it has the same
    // shape.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5x%6 %7 %8 %9")
                            .arg(e.west()).arg(e.south()).arg(e.east()).arg(e.north())
                            .arg(width()).arg(height())
                            .arg(quintptr(model_.highlight().geometry()))
                            .arg(size.width()).arg(size.height());
    if (key == legendPlacedFor_ && !legendBox_.isEmpty())
        return;
    legendPlacedFor_ = key;
    QRectF selection;
    // The selection's map extent becomes a pixel rectangle running from the west/north corner to
    // the east/south corner.
    if (!model_.highlight().isEmpty() && view.isValid()) {
        const MapRectangle bounds = model_.highlight().extent();
        selection = QRectF(view.toPixel(bounds.west(), bounds.north()), view.toPixel(bounds.east(), bounds.south()));
    }
    const LegendPlace place = chooseLegendPlace(size, rect(), overlays_, drawing_, selection, kLegendMargin, legendCorner_);
    legendBox_ = place.box;
    legendCorner_ = place.corner;
}

void MapControl::moveLegendTo(const QPointF& topLeft)
{
    // The max with 0 keeps the range valid when the legend is wider than the window. For example,
    // with a width of 100 and a legend of 150, clamp(x, 0, 0) gives 0.
    const qreal x = std::clamp(topLeft.x(), 0.0, std::max(0.0, width() - legendBox_.width()));
    const qreal y = std::clamp(topLeft.y(), 0.0, std::max(0.0, height() - legendBox_.height()));
    legendBox_.moveTopLeft(QPointF(x, y));
}

void MapControl::keepLabelsClear()
{
    QList<QRectF> clear = overlays_;
    if (legend_ && !legendBox_.isEmpty())
        clear.append(legendBox_);
    model_.setLabelsKeptClear(clear);
}

void MapControl::setPointerMode(PointerMode pointer)
{
    const bool changed = pointerMode_ != pointer;
    pointerMode_ = pointer;
    updatePointerShape();
    if (changed)
        emit pointerModeChanged(pointer);
}

void MapControl::updatePointerShape()
{
    if (panning_)
        setCursor(Qt::ClosedHandCursor);
    else if (pointerMode_ == PointerMode::Pan)
        setCursor(Qt::OpenHandCursor);
    else if (pointerMode_ == PointerMode::Identify)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void MapControl::refresh()
{
    // A second refresh before the queued redraw runs returns here, so only one drawing is made.
    if (redrawPosted_)
        return;
    redrawPosted_ = true;
    QMetaObject::invokeMethod(this, &MapControl::redraw, Qt::QueuedConnection);
}

void MapControl::redraw()
{
    // The flag is cleared first, so a refresh asked for during this drawing posts another one.
    redrawPosted_ = false;
    QImage image = renderMapImage(model(), devicePixelRatioF());
    if (image.isNull())
        return; // no window yet; its first size asks again
    // The viewport the image was made for is kept, so paintEvent can shift or scale the image
    // against the current view.
    drawingView_ = model_.viewport();
    drawing_ = std::move(image);
    const QRectF before = legendBox_;
    placeLegend();
    // When the new drawing moved the legend, the labels must avoid its new box, so one more
    // drawing is queued. If nothing else changed, that pass finds the same key and keeps the box.
    if (legend_ && legendBox_ != before) {
        keepLabelsClear();
        refresh(); // the labels leave the legend's new place
    }
    update();
}

MapPoint MapControl::toMapPoint(double x, double y) const
{
    // The pan offset is subtracted because, during a drag, the image under the pointer is shifted
    // by that offset.
    return model().viewport().toMapPoint(QPointF(x, y) - panOffset_);
}

void MapControl::pan()
{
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
    const Viewport view = model().viewport();
    MapRectangle extent = view.extent();
    // A drag of 10 px to the right moves the extent west by 10 × unitsPerPixel, so the map follows
    // the pointer. The y sign is flipped because pixel y grows downward while north grows upward.
    const double dx = -moved.x() * view.unitsPerPixel();
    const double dy = moved.y() * view.unitsPerPixel();
    extent = MapRectangle(extent.west() + dx, extent.south() + dy, extent.east() + dx, extent.north() + dy);
    setExtent(extent);
}

void MapControl::flashShape(const MapPolygon& shape, int times)
{
    flashTimer_.stop();
    flashed_ = shape;
    flashOn_ = !shape.isEmpty() && times > 0;
    // With times = 3 there are 5 toggles after the first on state: off, on, off, on, off. That
    // gives three on phases, and the shape ends off.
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

// The last drawing is placed where its area lies now: moved while dragging, and scaled for the
// moment between a zoom and the drawing that follows it.
void MapControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Viewport view = model().viewport();
    if (!drawing_.isNull() && drawingView_.isValid() && view.isValid()) {
        // The corner is the current pixel position of the drawing's north-west corner, plus the
        // drag offset.
        const QPointF corner =
            view.toPixel(drawingView_.extent().west(), drawingView_.extent().north()) + QPointF(panOffset_);
        // If the drawing was made at 2 units per pixel and the view now uses 1, the scale is 2 and
        // the image is drawn twice as large until the next drawing arrives.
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
    if (legend_) {
        // The box can still be empty when no placement has been made yet, so it is placed here
        // before drawing.
        if (legendBox_.isEmpty())
            placeLegend();
        drawLegend(painter, *legend_, legendBox_.topLeft(), Qt::TopLeftCorner, legendLook_);
    }
    if (flashOn_ && view.isValid()) {
        // Drawing in white with Difference mode inverts the pixels under the shape, and the
        // translation makes the flash follow a drag.
        painter.translate(panOffset_);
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

bool MapControl::onLegendToggle(const QPointF& at) const
{
    // The hit area is the toggle grown by kToggleReach pixels on each side.
    return legend_ && legendToggle(legendBox_).adjusted(-kToggleReach, -kToggleReach, kToggleReach, kToggleReach).contains(at);
}

void MapControl::mousePressEvent(QMouseEvent* event)
{
    // A new press first ends any pan left over from an earlier press.
    finishPan();
    const QPointF at = event->position();
    // Presses on the legend never emit mousePressed, so they neither identify nor start a pan.
    if (legend_ && legendBox_.contains(at)) {
        if (onLegendToggle(at)) {
            setLegendCollapsed(!legendLook_.collapsed);
            return;
        }
        draggingLegend_ = true;
        // The grab offset keeps the point that was pressed under the pointer while the legend
        // moves.
        legendGrab_ = at - legendBox_.topLeft();
        legendDragStart_ = legendBox_.topLeft();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    buttonDown_ = true;
    pressPosition_ = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), pressPosition_.x(), pressPosition_.y());
}

void MapControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (draggingLegend_) {
        moveLegendTo(event->position() - legendGrab_);
        update();
    } else if (!panning_ && legend_ && legendBox_.contains(event->position())) {
        setCursor(onLegendToggle(event->position()) ? Qt::PointingHandCursor : Qt::SizeAllCursor);
    } else if (!panning_) {
        updatePointerShape();
    }
    if (panning_) {
        panOffset_ = position - pressPosition_;
        update();
    }
    emit mouseMoved(event->modifiers(), position.x(), position.y());
}

void MapControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A release acts only once every button is up.
    if (event->buttons() != Qt::NoButton)
        return;
    if (draggingLegend_) {
        draggingLegend_ = false;
        // legendMoved_ becomes true only if the drag actually moved the box, and it then stays
        // true until the legend is removed. A plain click leaves placement automatic.
        legendMoved_ = legendMoved_ || legendBox_.topLeft() != legendDragStart_;
        updatePointerShape();
        keepLabelsClear();
        refresh();
        return;
    }
    buttonDown_ = false;
    finishPan();
}

// The second press of a double click only switches modes; it neither identifies nor drags.
void MapControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click on the legend acts as a press there.
    if (legend_ && legendBox_.contains(event->position())) {
        // On the legend, the second press toggles or starts a drag, just as a first press would.
        mousePressEvent(event);
        return;
    }
    // buttonDown_ is set, but no press signal is emitted for this press.
    buttonDown_ = true;
    emit doubleClicked();
}
