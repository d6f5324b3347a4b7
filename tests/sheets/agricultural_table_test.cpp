/*
 * Builds a record file with `RecordFileBuilder` and writes it to bases/agricola.verid inside a
 * `ProgramFolder`. A `FakePanelHost` loads it and returns the agricultural sheet, which is
 * compared line by line through `dumpSheet`. A file holds municipality lines carrying totals, each
 * followed by its item records. The sheet shows the 010101 block, which ends where the next
 * municipality line begins.
 */
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

using fixture::RecordFileBuilder;

namespace {

// These titles become the header cells B3 to F3.
const QStringList kTitles{"Producto", "Superficie (ha)", "Rendimiento (t/ha)", "Producción (t)", "Valor (Bs)"};

// The 020202 block with its OTRO record comes first, so the reader must skip foreign blocks. The
// 010101 block is left open for callers to append items and a closing municipality.
RecordFileBuilder agriculturalFile()
{
    RecordFileBuilder file;
    file.titles(kTitles)
        .municipality("020202", {"9", "9", "9", "9"})
        .record({"OTRO", "1", "1", "1", "1"})
        .municipality("010101", {"1500", "2.5", "3750", "1200.75"});
    return file;
}

class AgriculturalTableTest : public ::testing::Test {
protected:
    // Writes the file, points the host at the folder and loads it. The returned sheet belongs to
    // `host_` and is the same object on every call.
    SheetModel& load(const RecordFileBuilder& file)
    {
        file.writeTo(folder_.file("bases/agricola.verid"));
        host_.folder = folder_.path();
        host_.load();
        return host_.sheet(PanelTab::Agricultural);
    }

    ProgramFolder folder_;
    FakePanelHost host_;
};

TEST_F(AgriculturalTableTest, WritesTheLayoutCellForCell)
{
    RecordFileBuilder file = agriculturalFile();
    // These records extend the 010101 block, and 030303 closes it, so its 7s must not appear.
    file.record({"CEREALES", "1000", "2.1", "2100", "800.5"})
        .record({"- Maíz", "600", "2.4", "1440", "500"})
        .record({"Papa - blanca", "400", "1.65", "660", ""})
        .municipality("030303", {"7", "7", "7", "7"});
    const SheetModel& sheet = load(file);

    // Row 2 holds the merged title, row 3 the headers and row 4 the totals from the municipality
    // line. Items follow from row 5: the upper-case category gets fill14 while "- " items and
    // "Papa - blanca" do not. The empty value in F7 keeps its format without text, and the source
    // line follows with top edges on C to F.
    const QStringList expected{
        "B2 \"Municipio Sucre\" bold size15 colour1 fill42 centre merged:B2:F2",
        "B3 \"Producto\" bold fill42",
        "C3 \"Superficie (ha)\" bold fill42 right",
        "D3 \"Rendimiento (t/ha)\" bold fill42 right",
        "E3 \"Producción (t)\" bold fill42 right",
        "F3 \"Valor (Bs)\" bold fill42 right",
        "B4 \"TOTALES\" bold",
        "C4 \"1500\" bold format3",
        "D4 \"2.5\" bold format4",
        "E4 \"3750\" bold format3",
        "F4 \"1200.75\" bold format4",
        "B5 \"CEREALES\" fill14",
        "C5 \"1000\" fill14 format3",
        "D5 \"2.1\" fill14 format4",
        "E5 \"2100\" fill14 format3",
        "F5 \"800.5\" fill14 format4",
        "B6 \"- Maíz\"",
        "C6 \"600\" format3",
        "D6 \"2.4\" format4",
        "E6 \"1440\" format3",
        "F6 \"500\" format4",
        "B7 \"Papa - blanca\"",
        "C7 \"400\" format3",
        "D7 \"1.65\" format4",
        "E7 \"660\" format3",
        "F7 format4",
        "B8 \"FUENTE:  Sorbel, 2011\" bold fill42 left edges:LTRB",
        "C8 \"Nota. Los datos son referenciales en base a PDMs.\" edges:T",
        "D8 edges:T",
        "E8 edges:T",
        "F8 edges:T",
    };
    EXPECT_EQ(dumpSheet(sheet), expected);
    EXPECT_EQ(sizesOf(sheet), "col0=15 col1=130 col2=140 col3=110 col4=90 col5=130 row1=30 row2=25");
    // Coordinates are zero-based column and row, so {2,3} is C4. "1500" is shown as "1,500" and
    // "2.5" in D4 as "2.50".
    EXPECT_EQ(sheet.displayText({2, 3}), "1,500");
    EXPECT_EQ(sheet.displayText({3, 3}), "2.50");
    EXPECT_EQ(host_.visible(PanelTab::Agricultural), true);
}

TEST_F(AgriculturalTableTest, ShowsEveryItemOfTheBlockAndPutsTheSourceLineBelow)
{
    struct Case {
        const char* name;
        int items;
        int sourceRow;
    };
    // Past the forty-fifth item comes a last category with its crops; none may be lost.
    const Case cases[] = {{"no items", 0, 4},
                          {"forty-five items", 45, 49},
                          {"fifty items", 50, 54},
                          {"more items than a new sheet has rows", 1200, 1204}};
    // Item 47 is replaced by a category, placed at row index 3 + 47 = 50.
    const int lastCategory = 47;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFileBuilder file = agriculturalFile();
        for (int i = 1; i <= c.items; ++i)
            file.record({i == lastCategory ? QStringLiteral("TUBÉRCULOS Y RAÍCES") : QStringLiteral("- item %1").arg(i),
                         "1", "1", "1", "1"});
        file.municipality("030303");
        SheetModel& sheet = load(file);
        EXPECT_EQ(sheet.text({1, c.sourceRow}), "FUENTE:  Sorbel, 2011");
        // With 50 items the last row is still "- item 50", since only item 47 became a category.
        EXPECT_EQ(sheet.text({1, c.sourceRow - 1}), c.items ? QStringLiteral("- item %1").arg(c.items) : "TOTALES");
        EXPECT_TRUE(dumpRow(sheet, c.sourceRow + 1).isEmpty());
        if (c.items >= lastCategory) {
            const int categoryRow = 3 + lastCategory;
            EXPECT_EQ(sheet.text({1, categoryRow}), QStringLiteral("TUBÉRCULOS Y RAÍCES"));
            EXPECT_EQ(sheet.style({5, categoryRow}).fill, 14);
            // Column F of the category row has fill 14, and the crop below has none (-1).
            EXPECT_EQ(sheet.style({5, categoryRow + 1}).fill, -1);
        }
        // The host's sheet is reused by the next case, so it is emptied first.
        sheet.clearAll();
    }
}

} // namespace
