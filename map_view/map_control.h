#pragma once

// The map control: every map call of the program goes through this header.

#include "map_view/data_connection.h"
#include "map_view/draw_rules.h"
#include "map_view/layer_collection.h"
#include "map_view/layer_names.h"
#include "map_view/map_error.h"
#include "map_view/map_geometry.h"
#include "map_view/map_layer.h"
#include "map_view/map_setup.h"
#include "map_view/navigation.h"
#include "map_view/pointer_readout.h"
#include "map_view/records.h"
#include "map_view/search_expression.h"
#include "map_view/symbols.h"
#include "map_view/viewport.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class QPainter;

// Shows the layers of a collection in a window, keeps the last drawing as an image (a drag moves
// the image; the map is drawn again on release) and reports the mouse in window pixels.
// Drawings are made from the event loop, at most one per turn, whatever asked for them.
class MapControl : public QWidget {
    Q_OBJECT
public:
    // Pointer modes: a press drags the map, or a press identifies the feature under it.
    static constexpr int PanPointer = 53;
    static constexpr int IdentifyPointer = 55;

    explicit MapControl(QWidget* parent = nullptr);
    ~MapControl() override;

    LayerCollection& Layers() { return layers_; }
    const LayerCollection& Layers() const { return layers_; }

    // The area shown: the extent set last, grown to the window's shape.
    MapRectangle Extent() const;
    // Shows the whole of the area, centred, and draws the map again.
    void setExtent(const MapRectangle& extent);
    // The extent of all layers.
    MapRectangle FullExtent() const;

    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);

    // Draws the map again.
    void refresh();
    MapPoint toMapPoint(double x, double y) const;
    // Called on a press: the map follows the mouse until the button is released.
    void pan();
    // Shows the shape inverted and normal again, times times, while the program goes on.
    void flashShape(const MapPolygon& shape, int times);
    // Draws over the current drawing; the next drawing does not keep it.
    void drawShape(const MapPolygon& shape, const MapSymbol& symbol);

signals:
    // Around each layer of every drawing, inside the drawing, with the layer's index.
    void beforeLayerDraw(int layerIndex);
    void afterLayerDraw(int layerIndex);
    void mouseMoved(Qt::KeyboardModifiers shift, int x, int y);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Viewport viewport() const;
    void redraw();
    void finishPan();
    void flashStep();
    void updatePointerShape();

    LayerCollection layers_;
    MapRectangle requested_;
    int mousePointer_ = PanPointer;

    QImage drawing_;
    Viewport drawingView_;
    bool redrawPosted_ = false;
    bool drawingNow_ = false;
    bool redrawAgain_ = false;
    QPainter* activePainter_ = nullptr; // while a drawing is in progress
    const Viewport* activeView_ = nullptr;

    bool buttonDown_ = false;
    QPoint pressPosition_;
    bool panning_ = false;
    QPoint panOffset_;

    QTimer flashTimer_;
    MapPolygon flashed_;
    bool flashOn_ = false;
    int flashStepsLeft_ = 0;
};
