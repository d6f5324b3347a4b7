/*
 * Tests label placement in two ways. placeLabels is given hand-built candidates to check who wins
 * a collision. mapLabels is run over the fixture map to check label size across zooms, which
 * municipality names fit, and that labels stay out of areas kept clear. Placed labels must lie
 * inside the window and never overlap each other, which expectApart checks. The MapLabels fixture
 * uses a 300 x 200 MapModel set up from the fixture folder.
 */
#include "core/map/label_placement.h"
#include "core/map/map_labels.h"
#include "core/map/map_model.h"
#include "core/map/map_setup.h"
#include "tests/map/shapefile_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QStringList textsOf(const std::vector<PlacedLabel>& labels)
{
    QStringList texts;
    for (const PlacedLabel& label : labels)
        texts << label.text;
    return texts;
}

void expectApart(const std::vector<PlacedLabel>& labels, const QRectF& window)
{
    // Every pair is checked once, so n labels cost n(n-1)/2 overlap tests.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(window.contains(labels[i].box)) << labels[i].text.toStdString() << " leaves the window";
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
                << labels[i].text.toStdString() << " over " << labels[j].text.toStdString();
    }
}

// Every candidate uses a 12-pixel Calibri font in black. Only text, position, priority, rank and
// whether it is centred vary.
LabelCandidate candidate(const char* text, QPointF at, int priority, double rank = 0, bool centred = true)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(12);
    return {QString::fromUtf8(text), font, Qt::black, at, centred ? 0.0 : 3.0, centred, priority, rank};
}

// A lower priority number wins a collision (0 beats 2). Between equal priorities the larger rank
// wins, and between equal ranks the earlier candidate wins. A label under the overlay (0, 0, 120,
// 40) or crossing the window's edge is dropped. Two non-centred labels on one spot both stay by
// moving apart.
TEST(LabelPlacement, CollisionsKeepTheHigherPriorityThenTheHigherRankThenTheFirst)
{
    const QRectF window(0, 0, 400, 300);
    const struct {
        const char* what;
        std::vector<LabelCandidate> candidates;
        QStringList kept;
    } cases[] = {
        {"a capital listed after a town on the same spot",
         {candidate("Pueblo", {100, 100}, 2), candidate("Capital", {102, 101}, 0)}, {"Capital"}},
        {"the larger town", {candidate("Chico", {100, 100}, 2, 50), candidate("Grande", {104, 100}, 2, 900)}, {"Grande"}},
        {"without ranks, the first", {candidate("Primero", {100, 100}, 2), candidate("Segundo", {104, 100}, 2)}, {"Primero"}},
        {"apart, both", {candidate("Uno", {100, 100}, 2), candidate("Dos", {300, 200}, 2)}, {"Uno", "Dos"}},
        {"under the overlay or across the window's edge, none",
         {candidate("Tapado", {30, 20}, 0), candidate("Borde", {398, 150}, 0)}, {}},
        {"a point label moves aside rather than go",
         {candidate("Arriba", {200, 100}, 0, 0, false), candidate("Vecino", {200, 100}, 2, 0, false)}, {"Arriba", "Vecino"}},
    };
    for (const auto& c : cases) {
        const std::vector<PlacedLabel> placed = placeLabels(c.candidates, window, {QRectF(0, 0, 120, 40)});
        EXPECT_EQ(textsOf(placed), c.kept) << c.what;
        expectApart(placed, window);
    }

    // A crowd: a grid of towns closer than their names are long.
    std::vector<LabelCandidate> crowd;
    // Two hundred copies of one long name on a 20 x 10 grid, 18 pixels across and 27 down.
    // Priority cycles 0..2, rank cycles 0..6, and every odd index is centred.
    for (int i = 0; i < 200; ++i)
        crowd.push_back(candidate("San Pedro de Buena Vista", {20.0 + (i % 20) * 18, 20.0 + (i / 20) * 27}, i % 3, i % 7, i % 2));
    // At least 11 labels must survive the crowd, none overlapping each other or the overlay at
    // (300, 0, 100, 120).
    const std::vector<PlacedLabel> placed = placeLabels(crowd, window, {QRectF(300, 0, 100, 120)});
    EXPECT_GT(placed.size(), 10u);
    expectApart(placed, window);
    for (const PlacedLabel& label : placed)
        EXPECT_FALSE(label.box.intersects(QRectF(300, 0, 100, 120)));
}

class MapLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        fixture::writeMiniBolivia(root_.path());
        map_.setSize(QSize(300, 200));
        ASSERT_TRUE(setUpMunicipalityMap(map_, root_.path()));
    }

    // An empty third argument means no area of the window is kept clear.
    std::vector<PlacedLabel> labels() const { return mapLabels(map_.viewport(), map_.layers(), {}); }

    // The extent of the given width centred on a point, for the 3:2 window.
    void show(double x, double y, double width)
    {
        // The height is two thirds of the width, matching the 3:2 window, so the shown extent is
        // exactly the one asked for. show(2, 2, 30) gives -13..17 by -8..12.
        map_.setRequestedExtent(MapRectangle(x - width / 2, y - width / 3, x + width / 2, y + width / 3));
    }

    QTemporaryDir root_;
    MapModel map_;
};

// The scale limits of the town and capital layers are removed, so both show at every width from 30
// down to 0.05. The first box seen for each label becomes the size that all later zooms must
// match.
TEST_F(MapLabels, KeepTheirScreenSizeAtEveryZoom)
{
    map_.layers().item("poblaciones").setLargestScaleRatio({});
    map_.layers().item("capitalesdep").setLargestScaleRatio({});
    QSizeF town, capital;
    for (double width : {30.0, 12.0, 3.0, 0.5, 0.05}) {
        show(2, 2, width);
        const std::vector<PlacedLabel> placed = labels();
        EXPECT_TRUE(textsOf(placed).contains("Pueblo Uno")) << "at a width of " << width;
        for (const PlacedLabel& label : placed) {
            if (label.text != "Pueblo Uno" && label.text != "Capital")
                continue; // municipality names
            QSizeF& size = label.text == "Capital" ? capital : town;
            if (size.isEmpty())
                size = label.box.size();
            EXPECT_EQ(label.box.size(), size) << label.text.toStdString() << " at a width of " << width;
        }
    }
    ASSERT_FALSE(town.isEmpty());
    ASSERT_FALSE(capital.isEmpty());
    EXPECT_GT(capital.height(), town.height()) << "capitals are written larger";
    EXPECT_GE(town.height(), 12) << "towns at about 8 points";
}

// The right-hand Potosi is a plain 10 x 10 square; Riberalta's bounds are as wide as the map
// but each of its two parts is only 5 wide.
TEST_F(MapLabels, MunicipalityNamesOnlyWhenTheirShapeIsWiderThanTheNameWithRoom)
{
    // nameWidth is the name's advance plus one line height on each side.
    const LabelRenderer* names = map_.layers().item("municipios").areaLabels();
    ASSERT_NE(names, nullptr);
    const QFontMetricsF metrics(names->symbol(0).font());
    // The name with a line's height of room on each side.
    const double nameWidth = metrics.horizontalAdvance(fixture::QuotedName) + 2 * metrics.height();
    const double riberaltaWidth = metrics.horizontalAdvance(QStringLiteral("Riberalta")) + 2 * metrics.height();
    for (double squarePixels : {nameWidth * 0.9, nameWidth * 1.1, nameWidth * 3}) {
        // The window is three square-widths wide for 30 map units, so the 10-wide square is
        // squarePixels wide and each 5-wide part of Riberalta is half that. At 0.9 times nameWidth
        // the name is missing, and at 1.1 times it shows.
        map_.setSize(QSize(int(squarePixels * 3), int(squarePixels * 2)));
        map_.setRequestedExtent(MapRectangle(0, 0, 30, 20));
        const QStringList texts = textsOf(labels());
        EXPECT_EQ(texts.contains(fixture::QuotedName), squarePixels > nameWidth) << squarePixels << " pixels wide";
        EXPECT_EQ(texts.contains(QStringLiteral("Riberalta")), squarePixels / 2 > riberaltaWidth)
            << "a part of " << squarePixels / 2 << " pixels";
    }

    // The name sits inside its square.
    map_.setSize(QSize(900, 600));
    const std::vector<PlacedLabel> placed = labels();
    const auto name = std::find_if(placed.begin(), placed.end(), [](const PlacedLabel& l) { return l.text == fixture::QuotedName; });
    ASSERT_NE(name, placed.end());
    EXPECT_TRUE(QRectF(map_.viewport().toPixel(20, 10), map_.viewport().toPixel(30, 0)).contains(name->box));
}

// With no clear area, the town's label falls in the left half. Passing the left half as an area to
// keep clear removes every label from it, while labels in the right half remain.
TEST_F(MapLabels, NoLabelUnderWhatTheWindowKeepsClear)
{
    map_.layers().item("poblaciones").setLargestScaleRatio({});
    map_.setSize(QSize(900, 600));
    map_.setRequestedExtent(MapRectangle(0, 0, 30, 20));
    const QRectF leftHalf(0, 0, 450, 600);
    const auto inLeftHalf = [&](const std::vector<PlacedLabel>& placed) {
        QStringList texts;
        for (const PlacedLabel& label : placed)
            if (label.box.intersects(leftHalf))
                texts << label.text;
        return texts;
    };
    EXPECT_TRUE(inLeftHalf(labels()).contains("Pueblo Uno")) << "the town's label is there when nothing covers it";
    const std::vector<PlacedLabel> kept = mapLabels(map_.viewport(), map_.layers(), {{leftHalf}, nullptr});
    EXPECT_EQ(inLeftHalf(kept), QStringList());
    EXPECT_FALSE(kept.empty()) << "the right half keeps its labels";
}

} // namespace
