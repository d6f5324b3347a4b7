/*
 * Checks the spreadsheet model and its helpers: how cell text is shown in a number format and
 * locale, how formulas evaluate and report errors, how merges, clearing and row growth behave, how
 * a rectangle is copied as tab-separated text or as an HTML table, the palette colours, and how
 * far a text flows over its neighbours. Most tests are tables of cases run in a loop, each case
 * building its own SheetModel so that nothing carries over between cases, with SCOPED_TRACE naming
 * the failing case. Cells are written {column, row} from zero, so {1, 4} is B5 in a formula, and
 * rectangles are {left, top, right, bottom} with both ends included.
 */
#include "core/sheets/sheet_formula.h"
#include "core/sheets/sheet_model.h"
#include "core/sheets/sheet_palette.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

namespace {

// Per the expectations below, this locale groups thousands with '.' and separates decimals with
// ','.
const QLocale kBolivia(QLocale::Spanish, QLocale::Bolivia);

// Typed text is read with '.' as the decimal point whatever the display locale, so "1,234" stays
// text and is left aligned while parsed numbers are right aligned. For example, "1234567.891"
// shows as "1.234.567,89" with TwoDecimals, as "1.234.568" when rounded to WholeNumber, and as
// "1234567,891" without grouping under General. "-0.2" rounds to "0" with no sign, and "1e5" is
// not taken as a number.
TEST(SheetModel, ShowsNumberTextInTheCellsFormatAndLocale)
{
    struct Case {
        const char* text;
        NumberFormat format;
        QLocale locale;
        const char* shown;
        HorizontalAlignment aligned;
    };
    const auto right = HorizontalAlignment::Right;
    // One-letter aliases keep each case on one line of the table.
    const auto G = NumberFormat::General, W = NumberFormat::WholeNumber, D = NumberFormat::TwoDecimals;
    const auto left = HorizontalAlignment::Left;
    const Case cases[] = {
        {"1234567.891", D, kBolivia, "1.234.567,89", right},
        {"1234567.891", W, kBolivia, "1.234.568", right},
        {"1234567.891", G, kBolivia, "1234567,891", right},
        {"1234567.891", D, QLocale::c(), "1,234,567.89", right},
        {"1234567.891", W, QLocale::c(), "1,234,568", right},
        {"-2500", D, kBolivia, "-2.500,00", right},
        {"-0.2", W, kBolivia, "0", right},
        {"42", G, kBolivia, "42", right},
        {"+7.5", G, QLocale::c(), "7.5", right},
        {".5", D, kBolivia, "0,50", right},
        {"1,234", W, kBolivia, "1,234", left}, // a comma is not the data's decimal separator
        {"12 ha", W, kBolivia, "12 ha", left},
        {"1e5", W, kBolivia, "1e5", left},
        {"S/D", D, kBolivia, "S/D", left},
        {"-", W, kBolivia, "-", left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SheetModel sheet;
        sheet.setLocale(c.locale);
        sheet.setText({2, 3}, QString::fromUtf8(c.text));
        // General is never set explicitly, so these cases rely on a fresh cell already showing as
        // General.
        if (c.format != G)
            sheet.setNumberFormat({2, 3}, c.format);
        EXPECT_EQ(sheet.displayText({2, 3}), QString::fromUtf8(c.shown));
        EXPECT_EQ(sheet.shownAlignment({2, 3}), c.aligned);
    }
}

// Each case fills some cells, puts the formula in D4 ({3, 3}) and compares the shown result. In
// the first case D5, C7 and D7 are empty and count as 0, so 10 + 20.5 + 3 + 1000 + 1 = 1034.5.
// Precedence gives 2 + 3*4 - (2+3)/5 = 13, and SUM skips the text in B1, so 2 + 5 + 10 = 17. The
// error texts are #VALUE!, #DIV/0!, #NAME?, #REF! and #ERROR!; a reference to the formula's own
// cell gives #REF!.
TEST(SheetModel, ComputesFormulas)
{
    struct Case {
        const char* name;
        QList<std::pair<CellRef, QString>> cells;
        const char* formula;
        const char* shown;
    };
    const Case cases[] = {
        {"the head-count total", {{{1, 4}, "10"}, {{2, 4}, "20.5"}, {{4, 4}, "3"}, {{1, 6}, "1000"}, {{4, 6}, "1"}},
         "=B5+C5+D5+E5+B7+C7+D7+E7", "1034.5"},
        {"an empty cell counts as 0", {}, "=B5+C5", "0"},
        {"text that is not a number", {{{1, 4}, "10"}, {{2, 4}, "S/D"}}, "=B5+C5", "#VALUE!"},
        {"precedence and parentheses", {{{0, 0}, "2"}, {{1, 0}, "3"}}, "=A1+B1*4-(A1+B1)/5", "13"},
        {"unary minus and absolute references", {{{0, 0}, "2"}}, "=-$A$1*-3", "6"},
        {"SUM of a range passes over text", {{{0, 0}, "2"}, {{1, 0}, "x"}, {{0, 1}, "5"}}, "=SUM(A1:B2, 10)", "17"},
        {"a formula reading a formula", {{{0, 0}, "=2*3"}}, "=A1+1", "7"},
        {"division by zero", {{{0, 0}, "0"}}, "=1/A1", "#DIV/0!"},
        {"an error passes on", {{{0, 0}, "=1/0"}}, "=A1+1", "#DIV/0!"},
        {"a range outside SUM", {}, "=A1:B2", "#VALUE!"},
        {"an unknown function", {}, "=AVG(A1)", "#NAME?"},
        {"a reference outside the sheet", {}, "=ZZ1+1", "#REF!"},
        {"a formula reaching itself", {}, "=D4+1", "#REF!"},
        // Not A1:Z…: that range would hold the formula's own cell, a reference to itself.
        {"a range to the sheet's last row", {{{0, 0}, "2"}, {{2, 5}, "3"}}, "=SUM(A1:C1048576)", "5"},
        {"an unclosed parenthesis", {}, "=(A1+2", "#ERROR!"},
        {"a dangling operator", {}, "=A1+", "#ERROR!"},
        {"nothing after the sign", {}, "=", "#ERROR!"},
        {"stray characters", {}, "=A1 B1", "#ERROR!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetModel sheet;
        sheet.setLocale(QLocale::c());
        for (const auto& [cell, text] : c.cells) {
            // Texts beginning with '=' go through setFormula, so the test does not depend on
            // setText reading a leading '='.
            if (text.startsWith(u'='))
                sheet.setFormula(cell, text);
            else
                sheet.setText(cell, text);
        }
        sheet.setFormula({3, 3}, QString::fromLatin1(c.formula));
        // Recalculates only once every cell is in place, before the shown value is read.
        sheet.recalculate();
        EXPECT_EQ(sheet.displayText({3, 3}), QString::fromLatin1(c.shown));
    }
}

// The last argument is the rectangle of cells held, columns 0 to 3 and rows 0 to 4, 20 cells in
// all, and ranges are read only where they overlap it. A1:Z1048576 is cut down to those 20 cells;
// rows 0 and 1 hold 1, which gives 8. C2:C9 is cut down to C2:C5, four cells of which only C2
// holds 1. So the total is 9 after 24 lookups.
TEST(SheetFormula, ReadsARangeOnlyWhereItMeetsTheCellsHeld)
{
    int lookups = 0;
    // Counts every cell the evaluator reads; rows 0 and 1 hold the number 1 and every other cell
    // is empty.
    const auto lookup = [&lookups](CellRef cell) {
        ++lookups;
        return cell.row < 2 ? CellValue::ofNumber(1) : CellValue();
    };
    const CellValue total = sheet_formula::evaluate(u"SUM(A1:Z1048576, C2:C9)", lookup, {0, 0, 3, 4});
    EXPECT_EQ(total.number, 9);
    EXPECT_EQ(lookups, 4 * 5 + 4);
}

// The formula is set before the cells it reads and recalculate is never called, so setting B5 and
// C5 must bring D2 up to date by itself: 1500 + 700 shows as "2.200", whole and grouped in this
// locale.
TEST(SheetModel, KeepsFormulasCurrentWhenTheirCellsChange)
{
    SheetModel sheet;
    sheet.setLocale(kBolivia);
    sheet.setFormula({3, 1}, QStringLiteral("=B5+C5"));
    sheet.setNumberFormat({3, 1}, NumberFormat::WholeNumber);
    sheet.setText({1, 4}, QStringLiteral("1500"));
    sheet.setText({2, 4}, QStringLiteral("700"));
    EXPECT_EQ(sheet.displayText({3, 1}), QStringLiteral("2.200"));
    EXPECT_EQ(sheet.shownAlignment({3, 1}), HorizontalAlignment::Right);
}

// clearAll removes texts, styles and merges but keeps column widths and row heights. The spy
// counts one mergesChanged signal for the merge and one for the clear.
TEST(SheetModel, ClearAllEmptiesCellsStylesAndMergesButKeepsSizes)
{
    SheetModel sheet;
    QSignalSpy merges(&sheet, &SheetModel::mergesChanged);
    sheet.setText({1, 1}, QStringLiteral("Municipio Sucre"));
    sheet.setBold({1, 1});
    sheet.setFill({2, 2}, 42);
    sheet.setEdge({3, 3}, Edge::Top);
    sheet.merge({1, 1, 5, 1});
    sheet.setColumnWidth(0, 15);
    sheet.setRowHeight(1, 30);

    sheet.clearAll();

    EXPECT_TRUE(sheet.usedCells().isEmpty());
    EXPECT_TRUE(sheet.merges().isEmpty());
    EXPECT_EQ(sheet.style({1, 1}), CellStyle());
    EXPECT_EQ(sizesOf(sheet), QStringLiteral("col0=15 row1=30"));
    EXPECT_EQ(merges.count(), 2);
}

// The last merge, columns 3 to 5 over rows 1 and 2, overlaps the first merge (columns 1 to 4 of
// row 1) and the third (columns 4 and 5 of row 2), so both go; the second, columns 1 and 2 of row
// 2, stays. This leaves B2 outside any merge. A merge out to column 30 is expected to throw
// std::out_of_range.
TEST(SheetModel, MergesReplaceTheMergesTheyOverlap)
{
    SheetModel sheet;
    sheet.merge({1, 1, 4, 1});
    sheet.merge({1, 2, 2, 2});
    sheet.merge({4, 2, 5, 2});
    sheet.merge({3, 1, 5, 2});
    EXPECT_EQ(sheet.merges(), (QList<CellRect>{{1, 2, 2, 2}, {3, 1, 5, 2}}));
    EXPECT_EQ(sheet.mergeAt({4, 2}), (CellRect{3, 1, 5, 2}));
    EXPECT_EQ(sheet.mergeAt({1, 1}), std::nullopt);
    EXPECT_THROW(sheet.merge({1, 1, 30, 1}), std::out_of_range);
}

// The row count follows the lowest row in use: a height set on row 3 gives 4 rows, text on row
// 1500 gives 1501 and a merge down to row 1601 gives 1602. Each of these three growths signals
// rowsInserted once, and the formula on row 20 adds none. Row kSheetRowLimit itself is refused.
TEST(SheetModel, GrowsItsRowsToTheCellsWrittenAndBackWhenEmptied)
{
    SheetModel sheet;
    QSignalSpy inserted(&sheet, &QAbstractItemModel::rowsInserted);
    EXPECT_EQ(sheet.rowCount(), 0);
    sheet.setRowHeight(3, 30);
    EXPECT_EQ(sheet.rowCount(), 4);
    sheet.setText({1, 1500}, QStringLiteral("- cultivo 1497"));
    EXPECT_EQ(sheet.rowCount(), 1501);
    sheet.setFormula({2, 20}, QStringLiteral("=B1501"));
    // A formula that only refers to a text cell shows that text, whereas arithmetic on text gives
    // #VALUE!.
    EXPECT_EQ(sheet.displayText({2, 20}), QStringLiteral("- cultivo 1497"));
    sheet.merge({1, 1600, 3, 1601});
    EXPECT_EQ(sheet.rowCount(), 1602);
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_THROW(sheet.setText({1, kSheetRowLimit}, QStringLiteral("x")), std::out_of_range);
    sheet.clearAll();
    EXPECT_EQ(sheet.rowCount(), 4); // the rows up to the last set height
}

// Each row of the rectangle becomes one line ending in "\r\n", with cells separated by tabs, so
// three columns give two tabs per line even when every cell is empty. The merged title shows only
// in its first cell, and numbers are copied as they are shown: 1234 as "1.234" and 5.5 as "5,50".
TEST(SheetModel, CopiesARectangleAsTabbedLinesEndingInCrLf)
{
    SheetModel sheet;
    sheet.setLocale(kBolivia);
    sheet.setText({1, 1}, QStringLiteral("Municipio Sucre"));
    sheet.merge({1, 1, 5, 1});
    sheet.setText({1, 2}, QStringLiteral("Producto"));
    sheet.setText({2, 2}, QStringLiteral("Superficie"));
    sheet.setText({1, 3}, QStringLiteral("TOTALES"));
    sheet.setText({2, 3}, QStringLiteral("1234"));
    sheet.setNumberFormat({2, 3}, NumberFormat::WholeNumber);
    sheet.setText({3, 3}, QStringLiteral("5.5"));
    sheet.setNumberFormat({3, 3}, NumberFormat::TwoDecimals);

    EXPECT_EQ(sheet.copyText({1, 1, 3, 3}).toUtf8(),
              QByteArray("Municipio Sucre\t\t\r\nProducto\tSuperficie\t\r\nTOTALES\t1.234\t5,50\r\n"));
    EXPECT_EQ(SheetModel().copyText({1, 1, 3, 3}).toUtf8(), QByteArray("\t\t\r\n\t\t\r\n\t\t\r\n"));
}

// The merge of columns 1 to 3 on the first row becomes a single td with colspan 3, and the second
// row gives three more tds, 1 + 3 in all. The text is HTML-escaped; palette index 1 comes out as
// #ffffff and fill 42 as #99cc00.
TEST(SheetModel, CopiesARectangleAsAnHtmlTableWithItsStyles)
{
    SheetModel sheet;
    sheet.setLocale(QLocale::c());
    sheet.setText({1, 1}, QStringLiteral("A & <B>"));
    sheet.setBold({1, 1});
    sheet.setFontSize({1, 1}, 15);
    sheet.setFontColour({1, 1}, 1);
    sheet.setFill({1, 1}, 42);
    sheet.setAlignment({1, 1}, HorizontalAlignment::Center);
    sheet.merge({1, 1, 3, 1});
    sheet.setText({1, 2}, QStringLiteral("2"));
    sheet.setEdge({1, 2}, Edge::Left);

    const QString html = sheet.copyHtml({1, 1, 3, 2});
    EXPECT_TRUE(html.contains(QStringLiteral("colspan=\"3\""))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:bold;")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-size:15pt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("color:#ffffff;")));
    EXPECT_TRUE(html.contains(QStringLiteral("background:#99cc00;")));
    EXPECT_TRUE(html.contains(QStringLiteral("text-align:center;")));
    EXPECT_TRUE(html.contains(QStringLiteral("A &amp; &lt;B&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("border-left:1px solid")));
    EXPECT_EQ(html.count(QStringLiteral("<td")), 1 + 3);
}

// The palette test compares selected indexes with their RGB values. colour() returns them fully
// opaque, which is why each expected value is ORed with 0xFF000000.
TEST(SheetPalette, IsTheBiff8DefaultPalette)
{
    const std::pair<int, QRgb> used[] = {{0, 0x000000}, {1, 0xFFFFFF}, {14, 0xC0C0C0}, {21, 0xFF8080},
                                         {34, 0xCCFFCC}, {36, 0x99CCFF}, {39, 0xFFCC99}, {42, 0x99CC00},
                                         {44, 0xFF9900}, {49, 0x339966}, {55, 0x333333}};
    for (const auto& [index, rgb] : used)
        EXPECT_EQ(sheet_palette::colour(index), rgb | 0xFF000000u) << index;
}

// textSpan gives the first and last columns a text covers and whether it is cut off. With
// 150-pixel columns, a width of 144 plus 6 pixels of margin exactly fills column 2. A width of 290
// (296 pixels) needs column 3 as well, and 400 (406 pixels) needs columns 3 and 4. Centred at 400,
// the 256 extra pixels split 128 per side, which gives columns 1 to 3. A merge of 4 columns is 600
// wide; at 650 the 56 extra pixels split 28 per side, and 15-pixel column 0 holds only 15, so
// column 5 takes the other 13.
TEST(SheetModel, DecidesWhichCellsATextFlowsOver)
{
    // Columns 150 pixels wide but column 0, 15; the text margins take 6 pixels of every text.
    using Setup = std::function<void(SheetModel&)>;
    // Setup builders return a lambda so that cases can combine them with both and apply them to
    // the fresh sheet of each case.
    const auto aligned = [](CellRef cell, HorizontalAlignment alignment) {
        return [=](SheetModel& sheet) { sheet.setAlignment(cell, alignment); };
    };
    const auto both = [](Setup a, Setup b) {
        return [=](SheetModel& sheet) {
            a(sheet);
            b(sheet);
        };
    };
    const auto holds = [](CellRef cell) { return [=](SheetModel& sheet) { sheet.setText(cell, QStringLiteral("x")); }; };
    const auto left = HorizontalAlignment::Left;
    const auto right = HorizontalAlignment::Right;
    const auto centre = HorizontalAlignment::Center;
    struct Case {
        const char* name;
        QString text;
        Setup setup;
        CellRef cell;
        int width;
        TextSpan span;
    };
    const QString words = QStringLiteral("FUENTE:  Sorbel, 2011");
    const Case cases[] = {
        {"a text that fits", words, [](SheetModel&) {}, {2, 1}, 144, {2, 2, false}},
        {"left: over the empty cells to the right", words, aligned({2, 1}, left), {2, 1}, 400, {2, 4, false}},
        {"general text flows as left", words, [](SheetModel&) {}, {2, 1}, 290, {2, 3, false}},
        {"left: up to a neighbour that holds something", words, both(aligned({2, 1}, left), holds({4, 1})), {2, 1},
         400, {2, 3, true}},
        {"left: blocked at once", words, holds({3, 1}), {2, 1}, 200, {2, 2, true}},
        {"a neighbour with only a fill does not block", words,
         [](SheetModel& sheet) { sheet.setFill({3, 1}, 14); }, {2, 1}, 200, {2, 3, false}},
        {"an empty merged range blocks", words, [](SheetModel& sheet) { sheet.merge({3, 1, 4, 1}); }, {2, 1}, 200,
         {2, 2, true}},
        {"a text in another row does not block", words, holds({3, 2}), {2, 1}, 200, {2, 3, false}},
        {"right: over the empty cells to the left", words, aligned({3, 1}, right), {3, 1}, 300, {1, 3, false}},
        {"right: to the sheet's edge", words, aligned({1, 1}, right), {1, 1}, 300, {0, 1, true}},
        {"right: up to a neighbour", words, both(aligned({3, 1}, right), holds({1, 1})), {3, 1}, 400, {2, 3, true}},
        {"centre: both ways", words, aligned({2, 1}, centre), {2, 1}, 400, {1, 3, false}},
        {"centre: blocked on one side, the other side takes it all", words,
         both(aligned({2, 1}, centre), holds({1, 1})), {2, 1}, 400, {2, 4, false}},
        {"centre: blocked both ways", words, both(aligned({2, 1}, centre), both(holds({1, 1}), holds({3, 1}))),
         {2, 1}, 400, {2, 2, true}},
        {"a merged range is one cell: fits", words,
         both(aligned({1, 1}, centre), [](SheetModel& sheet) { sheet.merge({1, 1, 4, 1}); }), {1, 1}, 590,
         {1, 4, false}},
        {"a merged range is one cell: flows", words,
         both(aligned({1, 1}, centre), [](SheetModel& sheet) { sheet.merge({1, 1, 4, 1}); }), {1, 1}, 620,
         {0, 5, false}},
        {"a merged range is one cell: the margin column too narrow, the right side gives the rest", words,
         both(aligned({1, 1}, centre), [](SheetModel& sheet) { sheet.merge({1, 1, 4, 1}); }), {1, 1}, 650,
         {0, 5, false}},
        {"a merged range is one cell: blocked by a neighbour", words,
         both(both(aligned({1, 1}, centre), [](SheetModel& sheet) { sheet.merge({1, 1, 4, 1}); }), holds({5, 1})),
         {1, 1}, 650, {0, 4, true}},
        {"word break stays in its cell", words, [](SheetModel& sheet) { sheet.setWordBreak({2, 1}); }, {2, 1}, 400,
         {2, 2, false}},
        {"a number stays in its cell", QStringLiteral("123456789012345"), [](SheetModel&) {}, {2, 1}, 400,
         {2, 2, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetModel sheet;
        // Column 0 is narrowed in every case, so spans reaching the left edge meet a column too
        // narrow to hold much.
        sheet.setColumnWidth(0, 15);
        // The text is set before the case's setup, so an alignment or merge applies to a cell that
        // already holds it.
        sheet.setText(c.cell, c.text);
        c.setup(sheet);
        const TextSpan span = sheet.textSpan(c.cell, c.width);
        EXPECT_EQ(span.left, c.span.left);
        EXPECT_EQ(span.right, c.span.right);
        EXPECT_EQ(span.clipped, c.span.clipped);
    }
}

} // namespace
