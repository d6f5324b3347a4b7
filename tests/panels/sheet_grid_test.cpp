/*
 * Tests SheetGrid as a view over the SheetModel it returns from sheet(). Each test changes the
 * model or drives the widget, then reads the result back through the grid. The checks cover merges
 * and sizes, hidden headers and grid lines, clipboard copies, mouse-press signals and painted
 * pixels.
 */
#include "panels/sheet_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(SheetGrid, FollowsTheModelsMergesAndSizes)
{
    SheetGrid grid;
    SheetModel& sheet = grid.sheet();
    // After this merge, the cell at row 1, column 1 spans five columns, as the next check reads
    // back through the grid.
    sheet.merge({1, 1, 5, 1});
    sheet.setColumnWidth(0, 15);
    sheet.setColumnWidth(2, 140);
    sheet.setRowHeight(1, 30);
    EXPECT_EQ(grid.columnSpan(1, 1), 5);
    EXPECT_EQ(grid.columnWidth(0), 15);
    EXPECT_EQ(grid.columnWidth(2), 140);
    // Column 3 was never sized, so 150 is the width the grid gives a column the model leaves
    // unset.
    EXPECT_EQ(grid.columnWidth(3), 150);
    EXPECT_EQ(grid.rowHeight(1), 30);

    // clearAll removes the merge but keeps the column widths and row heights that were set.
    grid.clearAll();
    EXPECT_EQ(grid.columnSpan(1, 1), 1);
    EXPECT_EQ(grid.columnWidth(0), 15); // sizes outlive a clear
    EXPECT_EQ(grid.rowHeight(1), 30);
}

TEST(SheetGrid, ShowsNoHeadersAndGridLinesOnlyWhenAsked)
{
    SheetGrid grid;
    // The grid is never shown here, so the vertical header is tested with isVisibleTo, which asks
    // whether it would show together with the grid.
    EXPECT_FALSE(grid.horizontalHeader()->isVisible() || grid.verticalHeader()->isVisibleTo(&grid));
    grid.setGridLinesShown(false);
    EXPECT_FALSE(grid.showGrid());
    grid.setGridLinesShown(true);
    EXPECT_TRUE(grid.showGrid());
    // With no edit triggers, cells can only be changed through the model, never typed into.
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(SheetGrid, CopiesARectangleToTheClipboardAsTextAndHtml)
{
    // The clipboard is seeded with other text so the checks below see what copy wrote, not
    // something left over.
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    SheetGrid grid;
    // The C locale makes number format 4 render 1234.5 as 1,234.50, with a comma for thousands and
    // a point for decimals.
    grid.sheet().setLocale(QLocale::c());
    grid.sheet().setText({1, 1}, QStringLiteral("Producto"));
    grid.sheet().setText({2, 2}, QStringLiteral("1234.5"));
    grid.sheet().setNumberFormat({2, 2}, 4);

    // The expected plain text has tab-separated cells and CRLF row ends, with empty cells left
    // empty: row one is "Producto" then nothing, row two is nothing then the number.
    grid.copy({1, 1, 2, 2});

    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->data(QStringLiteral("text/plain")), QByteArray("Producto\t\r\n\t1,234.50\r\n"));
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<td")));
}

TEST(SheetGrid, ReportsTheButtonOfEveryPress)
{
    SheetGrid grid;
    grid.resize(400, 300);
    // The grid must be sized and shown so that the press at (200, 50) lands inside a live
    // viewport.
    grid.show();
    QSignalSpy presses(&grid, &SheetGrid::mouseDown);
    QTest::mousePress(grid.viewport(), Qt::RightButton, {}, QPoint(200, 50));
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(200, 50));
    ASSERT_EQ(presses.count(), 2);
    // The button is the first argument of each mouseDown emission, and the right button must be
    // reported as well as the left.
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(presses[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
}

TEST(SheetGrid, PaintsFillsAndEdges)
{
    SheetGrid grid;
    // Grid lines are off so that the only black pixels near row 3 come from the edge set below.
    grid.setGridLinesShown(false);
    grid.resize(600, 200);
    SheetModel& sheet = grid.sheet();
    sheet.setColumnWidth(0, 15);
    sheet.setFill({1, 1}, 42);
    sheet.merge({1, 1, 2, 1});
    sheet.setEdge({2, 3}, Edge::Top); // a covered-free cell with only an edge
    // grab renders the viewport into a pixmap at once, so no event loop is needed before the
    // pixels are read.
    const QImage image = grid.viewport()->grab().toImage();

    // 75 pixels into column 2, which has the default width of 150, is the middle of the merged
    // cell's second column, so the fill must cover the whole merge.
    const int x = grid.columnViewportPosition(2) + 75; // inside the merged cell's second column
    const int y = grid.rowViewportPosition(1) + 10;
    EXPECT_EQ(image.pixelColor(x, y), QColor(0x99, 0xCC, 0x00));
    // The top edge of row 3 is drawn on the pixel just above the row's first line, and five pixels
    // lower is inside the cell, where no black should appear.
    const int edgeY = grid.rowViewportPosition(3) - 1;
    EXPECT_EQ(image.pixelColor(x, edgeY), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(x, edgeY + 5), QColor(Qt::black));
}

} // namespace
