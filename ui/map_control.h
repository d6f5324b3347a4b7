#pragma once

#include "core/indicators/thematic_map.h"
#include "core/map/map_model.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// What a press on the map does: drag the map, or identify the feature under it.
enum class PointerMode { Pan, Identify };

// Shows the core's map in a window, keeps the last drawing as an image (a drag moves the image;
// the map is drawn again on release) and reports the mouse in window pixels. Drawings are made
// from the event loop, at most one per turn, whatever asked for them.
class MapControl : public QWidget {
    Q_OBJECT
public:
    explicit MapControl(QWidget* parent = nullptr);
    ~MapControl() override;

    // The map shown, sized to the window. A change to it shows at the next refresh().
    MapModel& model();
    const MapModel& model() const;

    // Shows the whole of the area, centred, and draws the map again.
    void setExtent(const MapRectangle& extent);

    PointerMode pointerMode() const { return pointerMode_; }
    void setPointerMode(PointerMode pointer);

    // Draws the map again.
    void refresh();
    MapPoint toMapPoint(double x, double y) const;
    // Called on a press: the map follows the mouse until the button is released.
    void pan();
    // Outlines the selected municipality above every layer from the next drawing on; empty for none.
    void setHighlight(const MapPolygon& shape);
    // The legend of a thematic map, in the corner where it hides least of the country and not the
    // selection; none for the department map. A drag that starts on it moves it, and the toggle in
    // its title collapses it to that line.
    void setLegend(std::optional<ThematicMap> legend);
    // Where the legend is, in window pixels; empty without a legend.
    QRectF legendBox() const { return legend_ ? legendBox_ : QRectF(); }
    bool legendCollapsed() const { return legendLook_.collapsed; }
    void setLegendCollapsed(bool collapsed);
    // Window rectangles that controls over the map cover: labels and the legend keep off them.
    void setOverlays(const QList<QRectF>& overlays);
    // Shows the shape inverted and normal again, times times, while the program goes on.
    void flashShape(const MapPolygon& shape, int times);
    bool isFlashing() const { return flashTimer_.isActive(); }

signals:
    void mouseMoved(Qt::KeyboardModifiers shift, int x, int y);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void doubleClicked();
    void pointerModeChanged(PointerMode pointer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void redraw();
    void placeLegend();
    void moveLegendTo(const QPointF& topLeft);
    void keepLabelsClear();
    bool onLegendToggle(const QPointF& at) const;
    void finishPan();
    void flashStep();
    void updatePointerShape();

    // Mutable: the window's size is read when the map is, since a hidden window may be
    // resized without a resize event.
    mutable MapModel model_;
    PointerMode pointerMode_ = PointerMode::Pan;
    std::optional<ThematicMap> legend_;
    LegendLook legendLook_{true, false};
    QRectF legendBox_;
    Qt::Corner legendCorner_ = Qt::BottomLeftCorner;
    bool legendMoved_ = false; // dragged by the user: it stays where it was put
    QString legendPlacedFor_;  // what the legend's place was chosen for; another view chooses again
    bool draggingLegend_ = false;
    QPointF legendGrab_;
    QPointF legendDragStart_;
    QList<QRectF> overlays_;

    QImage drawing_;
    Viewport drawingView_;
    bool redrawPosted_ = false;

    bool buttonDown_ = false;
    QPoint pressPosition_;
    bool panning_ = false;
    QPoint panOffset_;

    QTimer flashTimer_;
    MapPolygon flashed_;
    bool flashOn_ = false;
    int flashStepsLeft_ = 0;
};
