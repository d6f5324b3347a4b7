/*
 * Drives a MapControl widget over the small municipality fixture and checks what it draws and
 * which signals it sends. The areas covered are the extent fitted to the window, the highlight,
 * drag panning, mouse signals, pointer mode, shape flashing and the movable legend. Each test gets
 * a fresh temporary folder with the fixture files, a 400 x 200 control whose model is set up from
 * that folder, and one drawing already made. Colours are read at map coordinates through colourAt,
 * so the checks follow the viewport instead of fixed pixels.
 */
#include "ui/map_control.h"
#include "core/map/map_setup.h"
#include "tests/map/map_test_support.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using map_test::colourAt;
using map_test::sendMouse;
using map_test::shown;

class MapControlTest : public ::testing::Test {
protected:
    // The fixture files must exist before setUpMunicipalityMap reads the folder. The window is
    // sized first, so the extent the map starts with is already fitted to 400 x 200.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        fixture::writeMiniBolivia(folder_.path());
        map_.resize(400, 200);
        ASSERT_TRUE(setUpMunicipalityMap(map_.model(), folder_.path()));
        map_.refresh();
        shown(map_);
    }

    // featuresWhere returns a std::vector, so at(0) throws std::out_of_range when no municipios
    // feature has exactly this MUNICIPIO value.
    MapPolygon polygonOf(const QString& name)
    {
        return map_.model().layers().item("municipios").featuresWhere("MUNICIPIO", name).at(0).polygon();
    }

    QTemporaryDir folder_;
    MapControl map_;
};

// The requested 30 x 20 area is 3:2 and the window is 2:1, so the height of 20 is kept and the
// width grows to 40 about the centre x = 15. That gives west -5 and east 35, at 0.1 map units per
// pixel, and pixel (0, 0) is the west-north corner.
TEST_F(MapControlTest, ExtentIsTheSetAreaGrownToTheWindow)
{
    map_.setExtent(MapRectangle(0, 0, 30, 20));
    MapRectangle extent = map_.model().extent();
    EXPECT_DOUBLE_EQ(extent.west(), -5);
    EXPECT_DOUBLE_EQ(extent.east(), 35);
    EXPECT_DOUBLE_EQ(extent.south(), 0);
    EXPECT_DOUBLE_EQ(extent.north(), 20);
    const MapPoint corner = map_.toMapPoint(0, 0);
    EXPECT_DOUBLE_EQ(corner.x, -5);
    EXPECT_DOUBLE_EQ(corner.y, 20);

    // The full extent stays the data's own 30 x 20, whatever the window's shape.
    const MapRectangle full = map_.model().fullExtent();
    EXPECT_DOUBLE_EQ(full.width(), 30);
    EXPECT_DOUBLE_EQ(full.height(), 20);
    EXPECT_GE(map_.model().extent().width() / full.width(), 1.0);

    // A square window refits the same requested area: the width of 30 is kept and the height grows
    // to 30 about y = 10, giving south -5 and west 0.
    map_.resize(200, 200);
    extent = map_.model().extent();
    EXPECT_DOUBLE_EQ(extent.west(), 0);
    EXPECT_DOUBLE_EQ(extent.south(), -5);
}

// Map point (5, 15) is on the edge of the highlighted part and (2, 15) is inside it. The red
// colour appears only on the edge, the inside keeps its plain fill, and an empty polygon removes
// the highlight.
TEST_F(MapControlTest, TheHighlightShowsAboveEveryLayerUntilCleared)
{
    map_.setExtent(MapRectangle(0, 0, 30, 20));
    const QColor plainEdge = colourAt(shown(map_), map_, 5, 15);
    map_.setHighlight(polygonOf("Riberalta"));
    const QImage outlined = shown(map_);
    EXPECT_EQ(colourAt(outlined, map_, 5, 15), QColor(255, 0, 0)) << "red outline on the part's edge";
    EXPECT_EQ(colourAt(outlined, map_, 2, 15), QColor(152, 233, 63)) << "not filled";

    map_.setHighlight({});
    EXPECT_EQ(colourAt(shown(map_), map_, 5, 15), plainEdge);
}

// Press at pixel (100, 100), which is map (5, 10), then drag 50 pixels right and 20 up. The map
// must move so that (5, 10) sits under pixel (150, 80).
TEST_F(MapControlTest, PanFollowsTheMouseAndDrawsOnRelease)
{
    map_.setExtent(MapRectangle(0, 0, 30, 20)); // 0.1 map units a pixel
    const QImage still = shown(map_);
    // The drag only starts because this handler calls pan() from the press signal, the way a pan
    // tool would.
    QObject::connect(&map_, &MapControl::mousePressed, &map_, [&] { map_.pan(); });
    const MapPoint grabbed = map_.toMapPoint(100, 100);

    sendMouse(map_, QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    sendMouse(map_, QEvent::MouseMove, {150, 80}, Qt::NoButton, Qt::RightButton);
    const MapPoint underPointer = map_.toMapPoint(150, 80);
    EXPECT_DOUBLE_EQ(underPointer.x, grabbed.x) << "the grabbed point stays under the pointer";
    EXPECT_DOUBLE_EQ(underPointer.y, grabbed.y);
    const QImage dragging = shown(map_);
    // Pixel (60, 110) during the drag comes from still pixel (10, 130), which is map x = -4, west
    // of the data's west edge at 0.
    EXPECT_EQ(dragging.pixelColor(60, 110), QColor(255, 255, 255)) << "the drawing moved; the map is not drawn yet";
    // Each checked pixel must equal the still image's pixel 50 to the left and 20 lower, so the
    // earlier drawing is shifted by the pointer's movement.
    for (const QPoint& p : {QPoint(60, 150), QPoint(160, 90), QPoint(250, 40)})
        EXPECT_EQ(dragging.pixel(p), still.pixel(p - QPoint(50, -20))) << "the drawing moves with the pointer";

    // After release the extent is fixed: west 5 - 150 * 0.1 = -10, north 10 + 80 * 0.1 = 18, south
    // 18 - 20 = -2, and the width of 40 is unchanged.
    sendMouse(map_, QEvent::MouseButtonRelease, {150, 80}, Qt::RightButton, Qt::NoButton);
    const MapRectangle extent = map_.model().extent();
    EXPECT_DOUBLE_EQ(extent.west(), -10);
    EXPECT_DOUBLE_EQ(extent.south(), -2);
    EXPECT_DOUBLE_EQ(extent.width(), 40);
    EXPECT_EQ(colourAt(shown(map_), map_, 2, 8), QColor(253, 245, 94));
}

// With no button held, pan() starts nothing. A later move changes neither the extent nor the
// conversion, which still matches a fresh Viewport built from the old extent and the window size.
TEST_F(MapControlTest, PanWithoutAPressedButtonDoesNothing)
{
    const MapRectangle before = map_.model().extent();
    map_.pan();
    sendMouse(map_, QEvent::MouseMove, {150, 80}, Qt::NoButton);
    EXPECT_DOUBLE_EQ(map_.model().extent().west(), before.west());
    EXPECT_DOUBLE_EQ(map_.toMapPoint(150, 80).x, Viewport(before, QSizeF(map_.size())).toMapPoint({150, 80}).x);
}

// A move, a click and a double click at one spot. Only the MouseMove sends mouseMoved, with the
// window pixel as arguments 1 and 2. Only the first press sends mousePressed, and the double-click
// event sends doubleClicked instead.
TEST_F(MapControlTest, MouseEventsCarryWindowPixelsAndADoubleClickIsNotAPress)
{
    QSignalSpy moves(&map_, &MapControl::mouseMoved);
    QSignalSpy presses(&map_, &MapControl::mousePressed);
    QSignalSpy doubles(&map_, &MapControl::doubleClicked);
    sendMouse(map_, QEvent::MouseMove, {12, 34}, Qt::NoButton);
    sendMouse(map_, QEvent::MouseButtonPress, {12, 34}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseButtonRelease, {12, 34}, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseButtonDblClick, {12, 34}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseButtonRelease, {12, 34}, Qt::LeftButton);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves[0][1].toInt(), 12);
    EXPECT_EQ(moves[0][2].toInt(), 34);
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(MapControlTest, PointerModeStartsInPan)
{
    EXPECT_EQ(map_.pointerMode(), PointerMode::Pan);
    map_.setPointerMode(PointerMode::Identify);
    EXPECT_EQ(map_.pointerMode(), PointerMode::Identify);
}

// grab() reads the widget at once, before any timer has run. The inversion is checked right after
// flashShape, and the restore is checked only after qWait has let the event loop run for 800 ms.
TEST_F(MapControlTest, FlashRunsOnTheEventLoopAndLeavesTheMapAsItWas)
{
    map_.setExtent(MapRectangle(0, 0, 30, 20));
    const QImage before = shown(map_);
    const QColor potosi = colourAt(before, map_, 25, 2);
    map_.flashShape(polygonOf(fixture::QuotedName), 2);
    const QColor flashed = colourAt(map_.grab().toImage(), map_, 25, 2);
    // Each colour channel becomes 255 minus its drawn value, while map point (2, 8), outside the
    // flashed shape, keeps its colour.
    EXPECT_EQ(flashed, QColor(255 - potosi.red(), 255 - potosi.green(), 255 - potosi.blue())) << "inverted at once";
    EXPECT_EQ(colourAt(map_.grab().toImage(), map_, 2, 8), QColor(253, 245, 94)) << "only the shape flashes";
    QTest::qWait(800);
    EXPECT_EQ(colourAt(map_.grab().toImage(), map_, 25, 2), potosi);
}

// A drag that starts on the legend moves it and leaves the map where it was; its toggle
// collapses it to the title line and opens it again.
TEST_F(MapControlTest, TheLegendMovesByDragAndCollapsesToItsTitle)
{
    ThematicMap thematic;
    thematic.indicator.title = QStringLiteral("Eventos");
    thematic.indicator.unit = QStringLiteral("eventos");
    thematic.indicator.source = QStringLiteral("Prueba");
    thematic.legend = {{QStringLiteral("1 – 2"), QColor(255, 255, 178)}, {QStringLiteral("3 – 9"), QColor(189, 0, 38)}};
    // The larger window gives the legend room; the box must be non-empty and lie wholly inside the
    // window.
    map_.resize(600, 400);
    map_.setLegend(thematic);
    shown(map_);
    const QRectF placed = map_.legendBox();
    ASSERT_FALSE(placed.isEmpty());
    ASSERT_TRUE(QRectF(map_.rect()).contains(placed));
    const MapRectangle extent = map_.model().extent();
    QSignalSpy presses(&map_, &MapControl::mousePressed);

    // The press lands 8 pixels below the legend's centre, so the drag starts on the legend. The
    // move is sent in two steps, ending at (300, 200).
    const QPoint grab = placed.center().toPoint() + QPoint(0, 8);
    const QPoint target(300, 200);
    sendMouse(map_, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseMove, (grab + target) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseButtonRelease, target, Qt::LeftButton);
    shown(map_);
    // The box moves by exactly the pointer's travel and keeps its size. No mousePressed is sent
    // and the extent is unchanged, so the drag went only to the legend.
    EXPECT_EQ(map_.legendBox().topLeft(), placed.topLeft() + QPointF(target - grab));
    EXPECT_EQ(map_.legendBox().size(), placed.size());
    EXPECT_EQ(presses.count(), 0) << "neither a pan nor an identify";
    EXPECT_DOUBLE_EQ(map_.model().extent().west(), extent.west());
    EXPECT_DOUBLE_EQ(map_.model().extent().north(), extent.north());

    const QRectF moved = map_.legendBox();
    // A click on the toggle folds the legend to less than half its height, inside the box it had,
    // without moving it.
    const QPoint toggle = legendToggle(moved).center().toPoint();
    sendMouse(map_, QEvent::MouseButtonPress, toggle, Qt::LeftButton, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseButtonRelease, toggle, Qt::LeftButton);
    EXPECT_TRUE(map_.legendCollapsed());
    EXPECT_LT(map_.legendBox().height(), moved.height() / 2);
    EXPECT_TRUE(moved.contains(map_.legendBox())) << "it folds in its place";

    const QPoint again = legendToggle(map_.legendBox()).center().toPoint();
    sendMouse(map_, QEvent::MouseButtonPress, again, Qt::LeftButton, Qt::LeftButton);
    sendMouse(map_, QEvent::MouseButtonRelease, again, Qt::LeftButton);
    EXPECT_FALSE(map_.legendCollapsed());
    // Opening it again restores exactly the moved box, so collapsing keeps the position.
    EXPECT_EQ(map_.legendBox(), moved);

    // Clearing the legend with std::nullopt leaves an empty box.
    map_.setLegend(std::nullopt);
    EXPECT_TRUE(map_.legendBox().isEmpty());
}

} // namespace
