/*
 * Checks the livestock writer, which stacks six tables in one sheet. First comes a head-count
 * table whose total is a spreadsheet formula; then come the meat, milk, egg, leather and fibre
 * production tables, each followed by a blank row. Helpers build a head-count file keyed "010101"
 * and production files whose items follow a "010101" municipality entry. The fixture writes files
 * into one temporary folder and reloads the same host, so repeated loads share one sheet.
 */
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

using fixture::RecordFileBuilder;

namespace {

// The empty first title heads the key column; the eight species fill two rows of four in the
// head-count table.
const QStringList kHeadTitles{"", "Bovinos", "Ovinos", "Porcinos", "Camélidos", "Caprinos", "Equinos", "Asnales", "Aves"};

RecordFileBuilder headCountFile(const QStringList& counts)
{
    RecordFileBuilder file;
    // One record: the key followed by the eight counts in title order.
    file.titles(kHeadTitles).record(QStringList{"010101"} + counts);
    return file;
}

// Writes the item records after the "010101" municipality entry and ends them with a "020202"
// entry. The first item is "BOVINOS" and the rest are "- item 2" onward; with zero items, the
// entry has no records.
RecordFileBuilder productionFile(int items)
{
    RecordFileBuilder file;
    file.titles({"Producto", "Cabezas", "Peso (kg)", "Producción (t)", "Valor (Bs)"}).municipality("010101", {"x"});
    for (int i = 1; i <= items; ++i)
        file.record({i == 1 ? QStringLiteral("BOVINOS") : QStringLiteral("- item %1").arg(i), "1500", "2.5", "3", "4"});
    return file.municipality("020202");
}

class LivestockTablesTest : public ::testing::Test {
protected:
    // Sets the folder before each load, since tests only write files into folder_ and never set
    // the host themselves.
    SheetModel& load()
    {
        host_.folder = folder_.path();
        host_.load();
        return host_.sheet(PanelTab::Livestock);
    }
    void write(const char* name, const RecordFileBuilder& file)
    {
        file.writeTo(folder_.file(QStringLiteral("bases/") + QString::fromLatin1(name)));
    }

    ProgramFolder folder_;
    FakePanelHost host_;
};

TEST_F(LivestockTablesTest, StacksTheSixTablesOneBelowTheOther)
{
    write("ganado.verid", headCountFile({"100", "200", "300", "400", "5", "6", "7", "8"}));
    write("carne.verid", productionFile(3));
    for (const char* name : {"leche.verid", "huevo.verid", "cuero.verid", "fibra.verid"})
        write(name, productionFile(1));
    const SheetModel& sheet = load();

    const QStringList headCount{
        "B2 \"Municipio Sucre\" bold size15 colour1 fill44 centre merged:B2:E2",
        "B3 \"TOTAL DE CABEZAS DE GANADO:\" bold fill44 right merged:B3:C3",
        "D3 \"=B5+C5+D5+E5+B7+C7+D7+E7\" bold size10 centre format3",
        "B4 \"Bovinos\" bold fill14 right",
        "C4 \"Ovinos\" bold fill14 right",
        "D4 \"Porcinos\" bold fill14 right",
        "E4 \"Camélidos\" bold fill14 right",
        "B5 \"100\" format3",
        "C5 \"200\" format3",
        "D5 \"300\" format3",
        "E5 \"400\" format3",
        "B6 \"Caprinos\" bold fill14 right",
        "C6 \"Equinos\" bold fill14 right",
        "D6 \"Asnales\" bold fill14 right",
        "E6 \"Aves\" bold fill14 right",
        "B7 \"5\" format3",
        "C7 \"6\" format3",
        "D7 \"7\" format3",
        "E7 \"8\" format3",
        "B8 \"FUENTE:  Korvan, 2006\" bold fill44 left edges:LTRB",
        "C8 \"Nota. Los datos son referenciales en base al Catastro Ganadero SENASAG 2006.\" edges:T",
        "D8 edges:T",
        "E8 edges:T",
    };
    // Compares only the first cells of the dump, the head-count block; the production tables are
    // checked row by row below.
    EXPECT_EQ(dumpSheet(sheet).mid(0, headCount.size()), headCount);
    // Column 3, row 2 holds the formula; 100+200+300+400+5+6+7+8 = 1026, displayed as "1,026".
    EXPECT_EQ(sheet.displayText({3, 2}), "1,026");
    EXPECT_EQ(sizesOf(sheet), "col0=15 col1=130 col2=130 col3=130 col4=130 col5=130 row1=30 row2=25");

    // Row indices from here on are zero-based: index 8 (sheet row 9) is the blank row after the
    // head-count table.
    EXPECT_TRUE(dumpRow(sheet, 8).isEmpty());
    EXPECT_EQ(dumpRow(sheet, 9), QStringList{"B10 \"PRODUCCIÓN DE CARNE\" bold size10 fill39 centre merged:B10:F10"});
    EXPECT_EQ(dumpRow(sheet, 10).first(), "B11 \"Producto\" bold fill39");
    EXPECT_EQ(dumpRow(sheet, 11), (QStringList{"B12 \"BOVINOS\" fill14", "C12 \"1500\" fill14 format3",
                                               "D12 \"2.5\" fill14 format4", "E12 \"3\" fill14 format4",
                                               "F12 \"4\" fill14 format4"}));
    // Meat has a title (index 9), headers (10), three items (11 to 13) and its source (14), so the
    // blank row falls at 15.
    EXPECT_EQ(sheet.text({1, 13}), "- item 3");
    EXPECT_EQ(sheet.text({1, 14}), "FUENTE:  Sorbel, 2011");
    EXPECT_TRUE(dumpRow(sheet, 15).isEmpty());

    // Milk has four columns: nothing in column 5, its own formats.
    EXPECT_EQ(dumpRow(sheet, 16), QStringList{"B17 \"PRODUCCIÓN DE LECHE\" bold size10 fill39 centre merged:B17:E17"});
    EXPECT_EQ(dumpRow(sheet, 18), (QStringList{"B19 \"BOVINOS\" fill14", "C19 \"1500\" fill14 format3",
                                               "D19 \"2.5\" fill14 format3", "E19 \"3\" fill14 format4"}));
    EXPECT_EQ(dumpRow(sheet, 19), (QStringList{"B20 \"FUENTE:  Sorbel, 2011\" bold fill39 left edges:LTRB",
                                               "C20 \"Nota. Los datos son referenciales en base a PDMs.\" edges:T",
                                               "D20 edges:T", "E20 edges:T"}));
    // Eggs, leather and fibre follow, five rows each.
    EXPECT_EQ(sheet.text({1, 21}), "PRODUCCIÓN DE HUEVO");
    EXPECT_EQ(sheet.style({3, 23}).numberFormat, NumberFormat::TwoDecimals);
    EXPECT_EQ(sheet.text({1, 26}), "PRODUCCIÓN DE CUERO");
    EXPECT_EQ(sheet.text({1, 31}), "PRODUCCIÓN DE FIBRA");
    EXPECT_EQ(sheet.style({5, 33}).numberFormat, NumberFormat::WholeNumber);
    EXPECT_EQ(sheet.text({1, 34}), "FUENTE:  Sorbel, 2011");
    EXPECT_EQ(host_.visible(PanelTab::Livestock), true);
}

// The head-count total behaves like a spreadsheet formula: 1000+2000+0+4+5+6+7+8 = 3030. An empty
// count adds as zero (1030), and text makes the whole total "#VALUE!".
TEST_F(LivestockTablesTest, TotalsTheHeadCountsLikeASpreadsheet)
{
    struct Case {
        const char* name;
        QStringList counts;
        const char* total;
    };
    const Case cases[] = {
        {"numbers", {"1000", "2000", "0", "4", "5", "6", "7", "8"}, "3,030"},
        {"an empty count", {"1000", "", "0", "4", "5", "6", "7", "8"}, "1,030"},
        {"a count that is text", {"1000", "S/D", "0", "4", "5", "6", "7", "8"}, "#VALUE!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("ganado.verid", headCountFile(c.counts));
        SheetModel& sheet = load();
        EXPECT_EQ(sheet.displayText({3, 2}), c.total);
        // The fixture's host and sheet are shared by all cases, so the sheet is emptied before the
        // next load.
        sheet.clearAll();
    }
}

// The head-count file holds only "020202", so no head-count table is written and the meat table
// moves up.
TEST_F(LivestockTablesTest, ProductionTablesMoveUpWhenTheHeadCountIsMissing)
{
    write("ganado.verid", RecordFileBuilder().titles(kHeadTitles).record({"020202"}));
    write("carne.verid", productionFile(1));
    const SheetModel& sheet = load();

    // Rows 1 and 2 stay empty, no sizes are set, and the meat title lands at row index 3.
    EXPECT_EQ(sheet.text({1, 3}), "PRODUCCIÓN DE CARNE");
    EXPECT_TRUE(dumpRow(sheet, 1).isEmpty());
    EXPECT_TRUE(dumpRow(sheet, 2).isEmpty());
    EXPECT_EQ(sizesOf(sheet), "");
    EXPECT_EQ(host_.visible(PanelTab::Livestock), true);
    // The missing head count first hides the tab and the meat table then shows it again; the event
    // log keeps the hide.
    EXPECT_TRUE(host_.events.contains("hide tab 2"));
}

// A production file whose records miss the municipality never hides the tab. The empty milk block
// still has the "010101" entry, and that alone shows the tab.
TEST_F(LivestockTablesTest, AProductionFileWithoutTheMunicipalityNeverHidesTheTab)
{
    write("carne.verid", RecordFileBuilder().titles({"Producto"}).municipality("020202"));
    write("leche.verid", productionFile(0));
    load();
    EXPECT_FALSE(host_.events.contains("hide tab 2"));
    EXPECT_EQ(host_.visible(PanelTab::Livestock), true);

    // Without the milk file, a fresh host is never told anything about the livestock tab, so its
    // state stays nullopt rather than false.
    FakePanelHost untouched;
    QFile::remove(folder_.file("bases/leche.verid"));
    untouched.folder = folder_.path();
    untouched.load();
    EXPECT_EQ(untouched.visible(PanelTab::Livestock), std::nullopt);
}

} // namespace
