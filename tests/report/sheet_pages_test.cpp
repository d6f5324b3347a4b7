#include "core/report/sheet_pages.h"
#include "core/sheets/sheet_model.h"

#include <gtest/gtest.h>

#include <functional>

// Found by argument lookup, so beside SheetPage.
static void PrintTo(const SheetPage& page, std::ostream* out)
{
    *out << "{titles " << page.titles.first << ".." << page.titles.last << ", rows " << page.rows.first << ".."
         << page.rows.last << "}";
}

namespace {

// Ten rows of 20 pixels, changed by each case.
struct PagingCase {
    const char* name;
    std::function<void(SheetModel&)> change;
    int titleRows;
    double pageHeight;
    QList<SheetPage> expected;
};

TEST(SheetPages, BreakBetweenRowsKeepingMergesAndRepeatingTitles)
{
    const auto none = [](SheetModel&) {};
    const QList<PagingCase> cases = {
        {"fits on one page", none, 2, 200, {{{}, {0, 9}}}},
        {"exactly a page", none, 0, 200, {{{}, {0, 9}}}},
        {"titles repeated after the first page", none, 2, 100,
         {{{}, {0, 4}}, {{0, 1}, {5, 7}}, {{0, 1}, {8, 9}}}},
        {"a merge across the break moves whole",
         [](SheetModel& s) { s.merge({1, 4, 2, 5}); }, 0, 100, {{{}, {0, 3}}, {{}, {4, 8}}, {{}, {9, 9}}}},
        {"overlapping merges hold together",
         [](SheetModel& s) {
             s.merge({1, 3, 1, 4});
             s.merge({2, 4, 2, 6});
         },
         0, 100, {{{}, {0, 2}}, {{}, {3, 7}}, {{}, {8, 9}}}},
        {"a row taller than a page stands alone",
         [](SheetModel& s) { s.setRowHeight(3, 500); }, 1, 100,
         {{{}, {0, 2}}, {{}, {3, 3}}, {{0, 0}, {4, 7}}, {{0, 0}, {8, 9}}}},
        {"title rows widened to the merge they cut",
         [](SheetModel& s) { s.merge({1, 1, 1, 2}); }, 2, 140,
         {{{}, {0, 6}}, {{0, 2}, {7, 9}}}},
        {"titles over half a page are not repeated",
         [](SheetModel& s) { s.setRowHeight(0, 60); }, 1, 100,
         {{{}, {0, 2}}, {{}, {3, 7}}, {{}, {8, 9}}}},
        {"hidden rows take no room", [](SheetModel& s) { for (int row = 2; row <= 6; ++row) s.setRowHeight(row, 0); },
         0, 100, {{{}, {0, 9}}}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        SheetModel sheet;
        c.change(sheet);
        const QList<SheetPage> pages = splitIntoPages(sheet, {0, 9}, c.titleRows, c.pageHeight);
        EXPECT_EQ(pages, c.expected);
        // Every row once, in order, across the pages.
        int next = 0;
        for (const SheetPage& page : pages) {
            EXPECT_EQ(page.rows.first, next);
            EXPECT_FALSE(page.rows.isEmpty());
            next = page.rows.last + 1;
        }
        EXPECT_EQ(next, 10);
    }
}

TEST(SheetPages, RangeInsideTheSheet)
{
    SheetModel sheet;
    sheet.merge({1, 8, 1, 12}); // runs out of the range: kept whole up to the range's end
    // The block fits a page only without the title row, which that page leaves off.
    EXPECT_EQ(splitIntoPages(sheet, {5, 10}, 1, 60),
              (QList<SheetPage>{{{}, {5, 7}}, {{}, {8, 10}}}));
    EXPECT_TRUE(splitIntoPages(sheet, {5, 4}, 1, 60).isEmpty());
    // No room at all still ends, a row a page.
    EXPECT_EQ(splitIntoPages(sheet, {0, 2}, 0, 0).size(), 3);
}

} // namespace
