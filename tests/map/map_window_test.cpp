/*
 * Drives the main window, TBase, built on a fake platform, over the fixture's data folder. The
 * tests cover zooming with the track bar, its buttons and the wheel, panning with the arrows and
 * by dragging, layers shown by scale, identifying a municipality by clicking, and the pointer
 * readout. SetUp shows the window, waits until it is exposed, and builds the map from the fixture.
 * It then lets the first drawing run before it records the starting extent in full_, which the
 * tests compare widths and centres against.
 */
#include "ui/main_window.h"
#include "ui/map_control.h"
#include "core/map/draw_rules.h"
#include "core/map/pointer_readout.h"
#include "tests/map/map_test_support.h"
#include "tests/map/shapefile_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watcher.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

using map_test::sendMouse;
using map_test::shown;

class MapWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir("bases"));
        fixture::writeMiniBolivia(root_.filePath("bases"));
        window_ = std::make_unique<TBase>(fakePlatform());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->setProgramFolder(root_.path());
        ASSERT_TRUE(window_->mapPanel()->BuildMap(root_.filePath("bases")));
        shown(*map());
        // The extent is read only after the first drawing has run. Its width can exceed the data's
        // 30 units because the window's shape may widen it.
        full_ = map()->Extent();
    }

    MapControl* map() const { return window_->mapPanel()->Map1; }
    QSlider* trackBar() const { return window_->mapPanel()->cxTrackBar1; }

    QPoint pixelOf(double x, double y) const
    {
        // The pixel is computed from the current extent, so it must be taken after any zoom or
        // pan.
        return Viewport(map()->Extent(), QSizeF(map()->size())).toPixel(x, y).toPoint();
    }

    void wheel(QPoint turn)
    {
        QWheelEvent event(QPointF(50, 50), map()->mapToGlobal(QPointF(50, 50)), QPoint(), turn, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(map(), &event);
    }

    void click(Qt::MouseButton button, QPoint at)
    {
        sendMouse(*map(), QEvent::MouseButtonPress, at, button, button);
        sendMouse(*map(), QEvent::MouseButtonRelease, at, button);
    }

    void expectExtent(double widthShare, const MapPoint& centre)
    {
        const MapRectangle extent = map()->Extent();
        EXPECT_NEAR(extent.width(), full_.width() * widthShare, 1e-9);
        EXPECT_NEAR(extent.center().x, centre.x, 1e-9);
        EXPECT_NEAR(extent.center().y, centre.y, 1e-9);
    }

    ModalWatcher modals_;
    QTemporaryDir root_;
    std::unique_ptr<TBase> window_;
    MapRectangle full_;
};

TEST_F(MapWindow, BuildsTheMapOnlyFromAnExistingDataFolder)
{
    EXPECT_EQ(map()->Layers().count(), 5);
    // Position 9 is the full extent.
    EXPECT_EQ(trackBar()->value(), 9);
    EXPECT_NEAR(full_.center().x, 15, 1e-9);
    EXPECT_GE(full_.width(), 30);

    TBase other(fakePlatform());
    other.setProgramFolder(root_.filePath("nowhere"));
    EXPECT_FALSE(other.mapPanel()->BuildMap(root_.filePath("nowhere/bases")));
    EXPECT_EQ(other.mapPanel()->Map1->Layers().count(), 0);
}

TEST_F(MapWindow, TrackBarChangesZoomOneStepEachAndNineIsTheFullExtent)
{
    const MapPoint centre = full_.center();
    const struct {
        const char* action;
        int position;
        double widthShare;
    } steps[] = {
        {"-", 9, 1.0},     {"+", 8, 0.5},    {"+", 7, 0.25},   {"-", 8, 0.5},
        {"to 2", 2, 0.25}, {"to 5", 5, 0.5}, {"to 9", 9, 1.0}, {"to 0", 0, 0.5},
        {"+", 0, 0.5},     {"-", 1, 1.0},    {"to 9", 9, 1.0},
    };
    // Any change of position, whatever its size, halves or doubles the width once. From 7 at 0.25,
    // "-" goes to 8 at 0.5, and "to 2" jumps six positions but only halves once, to 0.25. At 0,
    // "+" changes neither the position nor the extent. The centre never moves.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        const QString action = QString::fromLatin1(step.action);
        if (action == "+")
            window_->mapPanel()->cxButton1->click();
        else if (action == "-")
            window_->mapPanel()->cxButton2->click();
        else
            trackBar()->setValue(action.mid(3).toInt());
        EXPECT_EQ(trackBar()->value(), step.position);
        expectExtent(step.widthShare, centre);
    }
}

TEST_F(MapWindow, ArrowsPanATenthOnlyWhenZoomedIn)
{
    const MapPoint centre = full_.center();
    for (QPushButton* arrow : {window_->mapPanel()->cxButton3, window_->mapPanel()->cxButton4,
             window_->mapPanel()->cxButton5, window_->mapPanel()->cxButton6})
        arrow->click();
    expectExtent(1.0, centre);

    window_->mapPanel()->cxButton1->click();
    const MapRectangle zoomed = map()->Extent();
    window_->mapPanel()->cxButton3->click();
    // cxButton3 moves the centre up by a tenth of the zoomed height, and cxButton6 undoes it. Four
    // presses of cxButton4 move it west by four tenths of the width, and four of cxButton5 bring
    // it back. None of these moves touches the track bar.
    expectExtent(0.5, {centre.x, centre.y + zoomed.height() / 10});
    window_->mapPanel()->cxButton6->click();
    for (int i = 0; i < 4; ++i)
        window_->mapPanel()->cxButton4->click();
    expectExtent(0.5, {centre.x - 4 * zoomed.width() / 10, centre.y});
    for (int i = 0; i < 4; ++i)
        window_->mapPanel()->cxButton5->click();
    expectExtent(0.5, centre);
    EXPECT_EQ(trackBar()->value(), 8);
}

TEST_F(MapWindow, WheelAwayZoomsInTowardsZoomsOut)
{
    trackBar()->setValue(5);
    const struct {
        QPoint turn;
        int position;
    } cases[] = {
        {{0, 120}, 4}, {{0, -120}, 5}, {{0, 0}, 5}, {{0, 1}, 4}, {{0, -480}, 5}, {{120, 0}, 5},
    };
    for (const auto& c : cases) {
        wheel(c.turn);
        EXPECT_EQ(trackBar()->value(), c.position) << c.turn.x() << "," << c.turn.y();
    }
}

TEST_F(MapWindow, DetailLayersFollowTheScaleAtEveryRedraw)
{
    const struct {
        int zoomInClicks;
        bool roads, rivers, towns, capitals;
    } cases[] = {
        {0, false, false, false, false}, {1, false, false, false, true}, {1, true, false, false, true},
        {1, true, false, true, true},    {1, true, true, true, true},
    };
    const double startRatio = full_.width() / map()->FullExtent().width();
    ASSERT_GE(startRatio, 1.0);
    // The scale thresholds are only meaningful if the starting extent is close to the data's full
    // extent.
    ASSERT_LT(startRatio, 1.2) << "the fixture fills the window's width";
    for (const auto& c : cases) {
        for (int i = 0; i < c.zoomInClicks; ++i)
            window_->mapPanel()->cxButton1->click();
        shown(*map());
        SCOPED_TRACE(trackBar()->value());
        const double ratio = draw_rules::scaleRatio(map()->Extent(), map()->FullExtent());
        const auto shownNow = [&](const char* layer) { return map()->Layers().item(layer).shownAt(ratio); };
        EXPECT_EQ(shownNow("caminos"), c.roads);
        EXPECT_EQ(shownNow("rios_menores"), c.rivers);
        EXPECT_EQ(shownNow("poblaciones"), c.towns);
        EXPECT_EQ(shownNow("capitalesdep"), c.capitals);
        EXPECT_TRUE(shownNow("municipios"));
    }
}

// A data folder of four municipalities: the selector lists those four, and identify selects the one
// under the pointer, by its code, for one press; the lake and the land outside select nothing.
TEST_F(MapWindow, IdentifySelectsTheMunicipalityUnderThePointerForOnePress)
{
    QComboBox* selector = window_->mapPanel()->cxComboBox1;
    QStringList listed;
    for (int i = 0; i < selector->count(); ++i)
        listed << selector->itemText(i);
    EXPECT_EQ(listed, (QStringList{"Acentuado", fixture::QuotedName, fixture::LaPazName, "Riberalta"}));

    const struct {
        const char* what;
        Qt::MouseButton button;
        double x, y;
        QString selector;
        const char* code;
    } cases[] = {
        {"a municipality", Qt::LeftButton, 2, 8, fixture::LaPazName, "020101"},
        {"the lake in its hole", Qt::RightButton, 5, 5.5, fixture::LaPazName, "020101"},
        {"outside every polygon", Qt::LeftButton, 15, 18, fixture::LaPazName, "020101"},
        {"a name with quotes", Qt::MiddleButton, 25, 2, fixture::QuotedName, "050102"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A left double-click switches to Identify.
        sendMouse(*map(), QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(*map(), QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton);
        EXPECT_EQ(map()->MousePointer(), PointerMode::Identify);
        // Any button identifies. The lake and the land outside select nothing, so the previous
        // selection stays, and after one press the mode returns to Pan.
        click(c.button, pixelOf(c.x, c.y));
        EXPECT_EQ(selector->currentText(), c.selector);
        EXPECT_EQ(window_->currentMunicipalityCode(), c.code);
        EXPECT_EQ(map()->MousePointer(), PointerMode::Pan);
    }

    // cxButton7 also enters Identify mode.
    window_->mapPanel()->cxButton7->click();
    EXPECT_EQ(map()->MousePointer(), PointerMode::Identify);
    click(Qt::LeftButton, pixelOf(2, 15));
    EXPECT_EQ(selector->currentText(), "Riberalta");
    EXPECT_EQ(window_->currentMunicipalityCode(), "080201");

    click(Qt::LeftButton, pixelOf(2, 8));
    EXPECT_EQ(window_->currentMunicipalityCode(), "080201") << "a plain click pans, it never identifies";
}

TEST_F(MapWindow, APressInPanModeDragsTheMapAndKeepsTheTrackBar)
{
    window_->mapPanel()->cxButton1->click();
    const MapRectangle before = map()->Extent();
    const double unitsPerPixel = Viewport(before, QSizeF(map()->size())).unitsPerPixel();
    sendMouse(*map(), QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(*map(), QEvent::MouseMove, {130, 100}, Qt::NoButton, Qt::LeftButton);
    sendMouse(*map(), QEvent::MouseButtonRelease, {130, 100}, Qt::LeftButton);
    // Dragging 30 pixels east shifts the west edge 30 pixels' worth of map units towards the west.
    // The map follows the pointer, and the zoom position stays the same.
    EXPECT_NEAR(map()->Extent().west(), before.west() - 30 * unitsPerPixel, 1e-9);
    EXPECT_EQ(trackBar()->value(), 8);

    for (int i = 0; i < 8; ++i)
        window_->mapPanel()->cxButton2->click();
    // Zooming back out to position 9 restores the full extent's centre despite the pan, and the
    // arrow then has nothing to pan.
    expectExtent(1.0, full_.center());
    window_->mapPanel()->cxButton4->click();
    expectExtent(1.0, full_.center());
}

TEST_F(MapWindow, ReadoutShowsThePositionUnderThePointer)
{
    EXPECT_TRUE(window_->mapPanel()->Label1->text().isEmpty());
    const QPoint at = pixelOf(2.5, 7.25);
    sendMouse(*map(), QEvent::MouseMove, at, Qt::NoButton);
    const MapPoint point = map()->toMapPoint(at.x(), at.y());
    // The text starts with the latitude, taken from y, and uses a comma as the decimal separator.
    EXPECT_EQ(window_->mapPanel()->Label1->text(), pointerReadout(point));
    EXPECT_TRUE(window_->mapPanel()->Label1->text().startsWith("Latitud: 7,2"))
        << window_->mapPanel()->Label1->text().toStdString();
}

} // namespace
