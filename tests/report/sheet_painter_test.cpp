#include "core/report/sheet_painter.h"
#include "core/sheets/sheet_model.h"
#include "core/sheets/sheet_palette.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int kYellow = 5;
constexpr int kRed = 2;
constexpr int kGreen = 42;
constexpr unsigned kBox = 0xF;
constexpr qreal kScale = 2;
const QPointF kOrigin(10, 10);

// Columns 40, hidden, 60, 60 and 60 pixels wide; rows 20 high.
//   row 0: a yellow cell; a red text in the hidden column; a boxed cell
//   row 1: a long text running into the empty column beside it, stopped by a number
//   row 2: two columns merged, green, with a centred text
void fillFixture(SheetModel& sheet)
{
    const int widths[] = {40, 0, 60, 60, 60};
    for (int column = 0; column < 5; ++column)
        sheet.setColumnWidth(column, widths[column]);
    sheet.setFill({0, 0}, kYellow);
    sheet.setText({1, 0}, QStringLiteral("OCULTO"));
    sheet.setFill({1, 0}, kRed);
    for (int edge = 0; edge < 4; ++edge)
        sheet.setEdge({2, 0}, Edge(edge));
    sheet.setText({2, 1}, QStringLiteral("Un texto largo que sigue y sigue"));
    sheet.setText({4, 1}, QStringLiteral("1"));
    sheet.merge({2, 2, 3, 2});
    sheet.setFill({2, 2}, kGreen);
    sheet.setAlignment({2, 2}, HorizontalAlignment::Center);
    sheet.setText({2, 2}, QStringLiteral("Centro"));
}

// Device pixel of a sheet point (sheet pixels from the painted rectangle's corner).
QPoint at(qreal x, qreal y)
{
    return (kOrigin + QPointF(x, y) * kScale).toPoint();
}

int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

bool holdsColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

QImage painted(const SheetModel& sheet, CellRect cells, bool gridLines = false)
{
    QImage image(500, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSheet(painter, sheet, cells, kOrigin, kScale, gridLines);
    return image;
}

TEST(SheetPainter, DrawsTheSheetsLook)
{
    SheetModel sheet;
    fillFixture(sheet);
    const QImage image = painted(sheet, {0, 0, 4, 2});

    EXPECT_EQ(image.pixel(at(20, 10)), sheet_palette::colour(kYellow));
    EXPECT_FALSE(holdsColour(image, sheet_palette::colour(kRed))) << "a hidden column shows nothing";
    // The hidden column takes no room: the boxed cell's left edge lies where the first column ends.
    EXPECT_GT(darkPixels(image, QRect(at(40, 5), at(40, 15)).adjusted(-1, 0, 1, 0)), 0);
    EXPECT_EQ(darkPixels(image, QRect(at(45, 5), at(95, 15))), 0) << "inside the box";
    EXPECT_GT(darkPixels(image, QRect(at(40, 0), at(100, 0)).adjusted(0, -1, 0, 1)), 50) << "the top edge";

    // The long text fills its cell and the empty one beside it, and stops where the number's cell starts.
    EXPECT_GT(darkPixels(image, QRect(at(45, 22), at(95, 38))), 0);
    EXPECT_GT(darkPixels(image, QRect(at(105, 22), at(155, 38))), 0) << "flows into the empty neighbour";
    EXPECT_EQ(darkPixels(image, QRect(at(161, 21), at(200, 39))), 0) << "cut where the next text's cell starts";
    EXPECT_GT(darkPixels(image, QRect(at(200, 21), at(220, 39))), 0) << "the number, right-aligned";

    // The merge is filled over both its columns, and its text is centred on them.
    EXPECT_EQ(image.pixel(at(157, 42)), sheet_palette::colour(kGreen));
    EXPECT_EQ(image.pixel(at(43, 42)), sheet_palette::colour(kGreen));
    EXPECT_GT(darkPixels(image, QRect(at(90, 41), at(110, 59))), 0);
    EXPECT_EQ(darkPixels(image, QRect(at(41, 41), at(60, 59))), 0);
}

TEST(SheetPainter, DrawsOnlyTheRowsAskedAndGridLinesWhenAsked)
{
    SheetModel sheet;
    fillFixture(sheet);
    const QImage firstRows = painted(sheet, {0, 0, 4, 1});
    EXPECT_FALSE(holdsColour(firstRows, sheet_palette::colour(kGreen))) << "row 2 is not drawn";

    // Row 1 alone: its text, nothing of the box above.
    const QImage oneRow = painted(sheet, {0, 1, 4, 1});
    EXPECT_GT(darkPixels(oneRow, QRect(at(45, 2), at(95, 18))), 0);
    EXPECT_EQ(darkPixels(oneRow, QRect(QPoint(0, 0), QPoint(499, at(0, 0).y() - 2))), 0);

    const QRect betweenColumns3And4 = QRect(at(160, 5), at(160, 15)).adjusted(-1, 0, 1, 0);
    const QImage withGrid = painted(sheet, {0, 0, 4, 1}, true);
    for (int x = betweenColumns3And4.left(); x <= betweenColumns3And4.right(); ++x)
        EXPECT_EQ(firstRows.pixel(x, betweenColumns3And4.center().y()), qRgb(255, 255, 255));
    EXPECT_TRUE(withGrid.copy(betweenColumns3And4) != firstRows.copy(betweenColumns3And4)) << "a grid line";
    EXPECT_EQ(withGrid.pixel(at(120, 42)), qRgb(255, 255, 255)) << "nothing below the rows asked";
}

TEST(SheetPainter, UsedRectHoldsFlowingTextsAndSizeSkipsHiddenColumns)
{
    SheetModel sheet;
    EXPECT_FALSE(usedRect(sheet));
    sheet.setText({2, 3}, QStringLiteral("Un título que corre sobre las columnas vecinas vacías"));
    sheet.setFill({1, 5}, kYellow);
    const std::optional<CellRect> used = usedRect(sheet);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->left, 1);
    EXPECT_EQ(used->top, 3);
    EXPECT_EQ(used->bottom, 5);
    EXPECT_GE(used->right, 3) << "the title's text runs over column D";

    sheet.setColumnWidth(3, 0);
    sheet.setRowHeight(4, 35);
    EXPECT_EQ(sheetPixelSize(sheet, {2, 3, 4, 4}),
              QSize(2 * SheetModel::kDefaultColumnWidth, SheetModel::kDefaultRowHeight + 35));
}

TEST(SheetPainter, WrappedTextsShowWholeInsideTheirCell)
{
    const auto paintedCell = [](const QString& text, int width, int height, bool wordBreak) {
        SheetModel sheet;
        sheet.setColumnWidth(0, width);
        sheet.setRowHeight(0, height);
        sheet.setText({0, 0}, text);
        if (wordBreak)
            sheet.setWordBreak({0, 0});
        return painted(sheet, {0, 0, 0, 0});
    };
    QImage device(1, 1, QImage::Format_RGB32);
    const QString source = QStringLiteral("FUENTE:  Sorbel, 2011");
    const int sourceWidth = qCeil(QFontMetricsF(sheetFont({}, device), &device).horizontalAdvance(source));

    struct Case {
        const char* what;
        QString text;
        int width;
        int height;
        double leastShare; // of the ink the text has on one line at its own size
    };
    const Case cases[] = {
        {"an address no line holds, in a tall cell: broken over lines at its own size",
         QStringLiteral("alcaldiadecuchumuela@example.org"), 60, 90, 0.6},
        {"a source line a little too wide for its one-line row: set smaller on one line", source,
         sourceWidth * 9 / 10 + 2 * SheetModel::kTextMargin, SheetModel::kDefaultRowHeight, 0.7},
    };
    for (const Case& c : cases) {
        const int wholeInk = darkPixels(paintedCell(c.text, 240, 80, false), QRect(at(0, 0), at(240, 80)));
        const QImage image = paintedCell(c.text, c.width, c.height, true);
        const int ink = darkPixels(image, QRect(at(0, 0), at(c.width, c.height) - QPoint(1, 1)));
        EXPECT_GT(ink, wholeInk * c.leastShare) << c.what;
        // A text cut off at the cell's sides would be drawn up to them, over its margins.
        const QRect inside(at(SheetModel::kTextMargin - 1, 2),
                           at(c.width - SheetModel::kTextMargin + 1, c.height - 2) - QPoint(1, 1));
        EXPECT_EQ(ink - darkPixels(image, inside), 0) << c.what;
    }
}

} // namespace
