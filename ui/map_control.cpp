#include "ui/map_control.h"

#include "core/map/shape_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

const QColor kBackground = Qt::white;
const int kFlashStepMs = 120;

} // namespace

MapControl::MapControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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

MapRectangle MapControl::Extent() const
{
    return model().extent();
}

void MapControl::setExtent(const MapRectangle& extent)
{
    model().setRequestedExtent(extent);
    refresh();
}

MapRectangle MapControl::FullExtent() const
{
    return model().fullExtent();
}

void MapControl::setHighlight(const MapPolygon& shape)
{
    model().setHighlight(shape);
    refresh();
}

void MapControl::setLegend(std::optional<ThematicMap> legend)
{
    legend_ = std::move(legend);
    update();
}

void MapControl::setMousePointer(PointerMode pointer)
{
    const bool changed = mousePointer_ != pointer;
    mousePointer_ = pointer;
    updatePointerShape();
    if (changed)
        emit pointerModeChanged(pointer);
}

void MapControl::updatePointerShape()
{
    if (panning_)
        setCursor(Qt::ClosedHandCursor);
    else if (mousePointer_ == PointerMode::Pan)
        setCursor(Qt::OpenHandCursor);
    else if (mousePointer_ == PointerMode::Identify)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void MapControl::refresh()
{
    if (redrawPosted_)
        return;
    redrawPosted_ = true;
    QMetaObject::invokeMethod(this, &MapControl::redraw, Qt::QueuedConnection);
}

void MapControl::redraw()
{
    redrawPosted_ = false;
    QImage image = renderMapImage(model(), devicePixelRatioF());
    if (image.isNull())
        return; // no window yet; its first size asks again
    drawingView_ = model_.viewport();
    drawing_ = std::move(image);
    update();
}

MapPoint MapControl::toMapPoint(double x, double y) const
{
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
        const QPointF corner =
            view.toPixel(drawingView_.extent().west(), drawingView_.extent().north()) + QPointF(panOffset_);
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
        const qreal margin = 10;
        legendBox_ = drawLegend(painter, *legend_, QPointF(margin, height() - margin), Qt::BottomLeftCorner);
    }
    if (flashOn_ && view.isValid()) {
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

void MapControl::mousePressEvent(QMouseEvent* event)
{
    finishPan();
    buttonDown_ = true;
    pressPosition_ = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), pressPosition_.x(), pressPosition_.y());
}

void MapControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (panning_) {
        panOffset_ = position - pressPosition_;
        update();
    }
    emit mouseMoved(event->modifiers(), position.x(), position.y());
}

void MapControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        return;
    buttonDown_ = false;
    finishPan();
}

// The second press of a double click only switches modes; it neither identifies nor drags.
void MapControl::mouseDoubleClickEvent(QMouseEvent*)
{
    buttonDown_ = true;
    emit doubleClicked();
}
