/*
 * Tests SheetGrid, a read-only table view that draws its own SheetModel. The tests check that
 * merges and sizes follow the model, that headers are hidden and grid lines are optional, that a
 * copied rectangle reaches the clipboard as text and HTML, and that every press reports its
 * button. Others check how the grid paints fills, edges and text spilling into empty neighbours,
 * its tooltips for cut text, its scrolling after a clear and its frozen headings. Painting tests
 * grab the viewport and count or compare pixels, so the widget must be sized and, where scrolling
 * matters, shown.
 */
#include "ui/sheet_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(SheetGrid, FollowsTheModelsMergesAndSizes)
{
    SheetGrid grid;
    SheetModel& sheet = grid.sheet();
    // The rectangle spans columns 1 to 5 of row 1, so the grid reports a span of 5; column 3 has
    // no width set and comes out at 150.
    sheet.merge({1, 1, 5, 1});
    sheet.setColumnWidth(0, 15);
    sheet.setColumnWidth(2, 140);
    sheet.setRowHeight(1, 30);
    EXPECT_EQ(grid.columnSpan(1, 1), 5);
    EXPECT_EQ(grid.columnWidth(0), 15);
    EXPECT_EQ(grid.columnWidth(2), 140);
    EXPECT_EQ(grid.columnWidth(3), 150);
    EXPECT_EQ(grid.rowHeight(1), 30);

    // clearAll drops content and merges but, as the checks below show, leaves set widths and
    // heights.
    grid.clearAll();
    EXPECT_EQ(grid.columnSpan(1, 1), 1);
    EXPECT_EQ(grid.columnWidth(0), 15); // sizes outlive a clear
    EXPECT_EQ(grid.rowHeight(1), 30);
}

TEST(SheetGrid, ShowsNoHeadersAndGridLinesOnlyWhenAsked)
{
    SheetGrid grid;
    EXPECT_FALSE(grid.horizontalHeader()->isVisible() || grid.verticalHeader()->isVisibleTo(&grid));
    grid.setGridLinesShown(false);
    EXPECT_FALSE(grid.showGrid());
    grid.setGridLinesShown(true);
    EXPECT_TRUE(grid.showGrid());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(SheetGrid, CopiesARectangleToTheClipboardAsTextAndHtml)
{
    // Prefilled so the checks see the copy replace it.
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    SheetGrid grid;
    grid.sheet().setLocale(QLocale::c());
    grid.sheet().setText({1, 1}, QStringLiteral("Producto"));
    grid.sheet().setText({2, 2}, QStringLiteral("1234.5"));
    grid.sheet().setNumberFormat({2, 2}, NumberFormat::TwoDecimals);

    // Copies columns 1 and 2 of rows 1 and 2. Each row's cells are joined by tabs and ended by
    // CRLF, with empty cells as empty strings. The number appears as displayed under its format
    // and the C locale, "1,234.50".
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
    grid.show();
    QSignalSpy presses(&grid, &SheetGrid::mouseDown);
    // A right press then a left press at the same point; the signal's first argument is expected
    // to carry each button.
    QTest::mousePress(grid.viewport(), Qt::RightButton, {}, QPoint(200, 50));
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(200, 50));
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(presses[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
}

TEST(SheetGrid, PaintsFillsAndEdges)
{
    SheetGrid grid;
    grid.setGridLinesShown(false);
    grid.resize(600, 200);
    SheetModel& sheet = grid.sheet();
    sheet.setColumnWidth(0, 15);
    sheet.setFill({1, 1}, 42);
    sheet.merge({1, 1, 2, 1});
    sheet.setEdge({2, 3}, Edge::Top); // a covered-free cell with only an edge
    const QImage image = grid.viewport()->grab().toImage();

    // Column 2 is covered by the merge started at column 1, so its pixel shows the merged cell's
    // fill; it is also the column of the edge-only cell below.
    const int x = grid.columnViewportPosition(2) + 75; // inside the merged cell's second column
    const int y = grid.rowViewportPosition(1) + 10;
    EXPECT_EQ(image.pixelColor(x, y), QColor(0x99, 0xCC, 0x00));
    // One pixel above row 3 is where the top edge of {2, 3} is drawn; five pixels lower is inside
    // the cell and not black.
    const int edgeY = grid.rowViewportPosition(3) - 1;
    EXPECT_EQ(image.pixelColor(x, edgeY), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(x, edgeY + 5), QColor(Qt::black));
}

// Counts pixels with lightness below 128 in rect, both ends inclusive, as a rough measure of drawn
// text.
int darkPixels(const QImage& image, const QRect& rect)
{
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += image.pixelColor(x, y).lightness() < 128;
    return dark;
}

QRect cellRect(const SheetGrid& grid, int column, int row)
{
    return QRect(grid.columnViewportPosition(column), grid.rowViewportPosition(row), grid.columnWidth(column),
                 grid.rowHeight(row));
}

const QString kNote = QStringLiteral("Nota. Los datos son referenciales en base a PDMs.");

TEST(SheetGrid, DrawsATextThatFlowsInWhicheverPartIsRepainted)
{
    SheetGrid grid;
    grid.setGridLinesShown(false);
    grid.resize(300, 200); // narrower than the columns the note reaches, so that the grid scrolls
    grid.sheet().setText({1, 1}, kNote); // wider than its column, with empty cells to the right
    grid.show();
    const QImage whole = grid.viewport()->grab().toImage();
    const QRect spilled = cellRect(grid, 2, 1);
    ASSERT_GT(darkPixels(whole, spilled), 20);

    // Only the neighbour repainted, as after a scroll that uncovers it.
    QImage part(whole.size(), QImage::Format_ARGB32);
    part.fill(Qt::white);
    // Renders just the neighbour's region onto white. The spilled part must come out as dark as in
    // the full paint, so painting a cell alone still draws text flowing in from its left.
    grid.viewport()->render(&part, spilled.topLeft(), QRegion(spilled));
    EXPECT_EQ(darkPixels(part, spilled), darkPixels(whole, spilled));

    // The text's own cell scrolled out of sight: its tail still shows.
    grid.horizontalScrollBar()->setValue(2);
    // Whatever the scroll step is, this confirms that column 1 now starts left of the viewport.
    ASSERT_LT(grid.columnViewportPosition(1), 0);
    const QImage scrolled = grid.viewport()->grab().toImage();
    EXPECT_GT(darkPixels(scrolled, cellRect(grid, 2, 1)), 20);
}

TEST(SheetGrid, ShowsACutTextWholeInItsToolTip)
{
    SheetGrid grid;
    grid.resize(800, 200);
    SheetModel& sheet = grid.sheet();
    sheet.setText({1, 1}, kNote);
    sheet.setText({2, 1}, QStringLiteral("x")); // blocks the note
    sheet.setText({1, 2}, kNote);               // flows, whole
    sheet.setText({1, 3}, kNote + u' ' + kNote + u' ' + kNote);
    sheet.setWordBreak({1, 3}); // wraps, but three lines do not fit 20 pixels
    grid.show();
    // Asks for the tooltip at the centre of a cell.
    const auto at = [&](int column, int row) { return grid.toolTipAt(cellRect(grid, column, row).center()); };
    // A tooltip shows only where text is cut: the blocked note, and the wrapped text taller than
    // its row. A note that flows whole, its neighbour cell and an empty cell give none.
    EXPECT_EQ(at(1, 1), kNote);
    EXPECT_EQ(at(2, 1), QString());
    EXPECT_EQ(at(1, 2), QString());
    EXPECT_EQ(at(2, 2), QString());
    EXPECT_EQ(at(1, 3), sheet.text({1, 3}));
    EXPECT_EQ(at(4, 4), QString());
}

TEST(SheetGrid, AnEmptiedSheetShowsItsTopLeftCorner)
{
    SheetGrid grid;
    grid.resize(300, 200);
    grid.sheet().setText({20, 200}, QStringLiteral("lejos"));
    grid.show();
    // index takes the row first, then the column, so this is the cell {20, 200} written above.
    grid.scrollTo(grid.sheet().index(200, 20));
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    grid.clearAll();
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

// A tab's title and headings over a body longer and wider than the grid.
void writeLongTable(SheetModel& sheet, int bodyRows)
{
    // Column 0 is a narrow 15-pixel margin. The title merges columns 1 to 6 in row 1, row 2 holds
    // headings, and from row 3 each body row has a filled name in column 1 and numbers in columns
    // 2 to 6.
    sheet.setColumnWidth(0, 15);
    sheet.setText({1, 1}, QStringLiteral("Municipio Sucre"));
    sheet.setFill({1, 1}, 42);
    sheet.merge({1, 1, 6, 1});
    for (int column = 1; column <= 6; ++column) {
        sheet.setText({column, 2}, QStringLiteral("Columna %1").arg(column));
        sheet.setFill({column, 2}, 14);
    }
    for (int row = 3; row < 3 + bodyRows; ++row) {
        sheet.setText({1, row}, QStringLiteral("Cultivo %1").arg(row));
        sheet.setFill({1, row}, 44);
        for (int column = 2; column <= 6; ++column)
            sheet.setText({column, row}, QString::number(row * column));
    }
    // The checks below show that rows 0 to 2 and columns 0 and 1 are kept in the frozen views.
    sheet.setFrozen(3, 2);
}

TEST(SheetGrid, KeepsTheFrozenHeadingsAndFirstColumnInSightAndEndsAtTheData)
{
    SheetGrid grid;
    grid.setGridLinesShown(false);
    grid.resize(500, 300);
    SheetModel& sheet = grid.sheet();
    writeLongTable(sheet, 60);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // The model has no rows past the last one with data, so scrolling ends at the data.
    EXPECT_EQ(sheet.rowCount(), sheet.lastUsedRow() + 1);

    // Lets pending layout run before the scroll maxima are read; a second run lets the scroll
    // settle before the frozen views are checked.
    QCoreApplication::processEvents();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid.frozenRowsView()->isVisible() && grid.frozenColumnsView()->isVisible());

    // The last row and the last column show; nothing scrolls on past them.
    const QRect body = grid.viewport()->rect();
    // Body row 62 (rows 3 to 62 hold the 60 body rows) is fully visible in column 6, while heading
    // row 2 in column 3 has scrolled out of the main viewport.
    EXPECT_TRUE(body.contains(grid.visualRect(sheet.index(62, 6))));
    EXPECT_FALSE(body.intersects(grid.visualRect(sheet.index(2, 3))));

    // Drawn where they were before scrolling: the headings' fill at the top, the names' at the left.
    ASSERT_TRUE(grid.frozenCornerView()->isVisible());
    const QImage shown = grid.grab().toImage();
    // Pixel positions are measured from the frozen corner's top-left, where column 0 and row 0
    // begin.
    const QPoint origin = grid.frozenCornerView()->geometry().topLeft();
    const auto pixelAt = [&](int x, int y) { return shown.pixelColor(origin + QPoint(x, y)); };
    const QColor headingFill(0xC0, 0xC0, 0xC0);
    const QColor nameFill(0xFF, 0x99, 0x00);
    // One pixel into row 2, the heading row.
    const int headingTop = 2 * SheetModel::kDefaultRowHeight + 1;
    // The width of the frozen columns: the 15-pixel margin plus column 1 at the default width.
    const int frozenWidth = 15 + SheetModel::kDefaultColumnWidth;
    // Past the frozen columns the heading fill still shows at the top, drawn by the frozen rows
    // view; left of that edge it is drawn by the corner.
    EXPECT_EQ(pixelAt(frozenWidth + 40, headingTop), headingFill);
    EXPECT_EQ(pixelAt(frozenWidth - 10, headingTop), headingFill);
    // Five default rows below the frozen rows lands in a body row of the frozen columns view.
    // Whichever row has scrolled there, its name cell has the same fill as every other.
    EXPECT_EQ(pixelAt(frozenWidth - 10, 3 * SheetModel::kDefaultRowHeight + 5 * SheetModel::kDefaultRowHeight + 1),
              nameFill);
    // The frozen views keep their unscrolled positions: row 2 starts two default heights down, and
    // column 1 starts after the 15-pixel margin.
    EXPECT_EQ(grid.frozenRowsView()->rowViewportPosition(2), 2 * SheetModel::kDefaultRowHeight);
    EXPECT_EQ(grid.frozenColumnsView()->columnViewportPosition(1), 15);
}

} // namespace

