/*
 * Builds the risk tab from three data files under bases/ (events, emergency decrees and risk
 * indicators) and checks the sheet the host produces. Each file comes from lineFile, whose one
 * body record holds municipality 010101 or not. load writes all three files, empties the shared
 * index cache and has the fake host load the folder. The tests expect one table per file that
 * holds the municipality, stacked with their headings and source lines, a title over them only
 * when the events file holds it, and the tab's visibility set by the events file alone.
 */
#include "core/records/record_index.h"
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

using fixture::RecordFileBuilder;

namespace {

// A file whose title record labels lines 1 to 19 "<prefix> k" and whose
// municipality record holds the values k * 1000.5.
RecordFileBuilder lineFile(const QString& prefix, bool holdsTheMunicipality)
{
    QStringList titles{""};
    // Any code other than 010101 makes the file present yet without the municipality.
    QStringList values{holdsTheMunicipality ? "010101" : "020202"};
    for (int k = 1; k < 20; ++k) {
        titles << QStringLiteral("%1 %2").arg(prefix).arg(k);
        values << QString::number(k * 1000.5, 'f', 1);
    }
    RecordFileBuilder file;
    file.titles(titles).record(values);
    return file;
}

class RiskTablesTest : public ::testing::Test {
protected:
    // Writes the three files at their fixed paths, with indicators holding the municipality unless
    // told otherwise, then reloads the host on the folder and returns the risk tab's sheet.
    SheetModel& load(bool events, bool decrees, bool indicators = true)
    {
        lineFile("evento", events).writeTo(folder_.file("bases/eventos.verid"));
        lineFile("decreto", decrees).writeTo(folder_.file("bases/emergencia.verid"));
        lineFile("indicador", indicators).writeTo(folder_.file("bases/indicadoresriesgo.verid"));
        // The cases rewrite the files within a millisecond at the same size, which the index cache
        // cannot tell from unchanged files; a person replacing a data file is never that quick.
        sharedRecordIndexes().clear();
        host_.folder = folder_.path();
        host_.load();
        return host_.sheet(PanelTab::Risk);
    }

    // The sheet's rows holding each table's heading and source line.
    static QStringList rowsOfTables(const SheetModel& sheet)
    {
        QStringList rows;
        for (const CellRef& cell : sheet.usedCells()) {
            const QString text = sheet.text(cell);
            if (cell.column == 1 && (text.startsWith("SERIE") || text.startsWith("INDICADORES DE") || text.startsWith("FUENTE")))
                rows << QString::number(cell.row);
        }
        return rows;
    }

    ProgramFolder folder_;
    FakePanelHost host_;
};

TEST_F(RiskTablesTest, StacksTheTablesThatHoldTheMunicipality)
{
    struct Case {
        bool events;
        bool decrees;
        QStringList rows; // headings and source lines
        std::optional<bool> visible;
    };
    // With events and decrees, the title takes rows 1 and 2. Events then run from heading 3 to
    // source 10, decrees from 12 to 21 and indicators from 23 to 43, with one empty row between
    // tables. Without the events the title rows go too, and the first heading moves to row 2.
    const Case cases[] = {
        {true, true, {"3", "10", "12", "21", "23", "43"}, true},
        {true, false, {"3", "10", "12", "32"}, true},
        {false, true, {"2", "11", "13", "33"}, false},
        {false, false, {"2", "22"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "events " << c.events << ", decrees " << c.decrees);
        SheetModel& sheet = load(c.events, c.decrees);
        EXPECT_EQ(rowsOfTables(sheet), c.rows);
        EXPECT_EQ(!dumpRow(sheet, 1).isEmpty(), c.events); // the title row comes with the events
        EXPECT_EQ(host_.visible(PanelTab::Risk), c.visible);
        // Every case shares the sheet and the host's visibility record, so both are emptied before
        // the next load.
        sheet.clearAll();
        host_.visibility.clear();
    }
}

// A missing events file leaves the visibility unset rather than false, while the decrees table,
// which holds the municipality, still opens at row 2.
TEST_F(RiskTablesTest, TheEventsFileAloneDecidesTheTab)
{
    load(false, true, true);
    EXPECT_EQ(host_.visible(PanelTab::Risk), false);
    host_.visibility.clear();
    QFile::remove(folder_.file("bases/eventos.verid"));
    host_.load();
    EXPECT_EQ(host_.visible(PanelTab::Risk), std::nullopt);
    EXPECT_EQ(host_.sheet(PanelTab::Risk).text({1, 2}), "SERIE HISTÓRICA, DECRETOS SUPREMOS DE EMERGENCIAS Y DESASTRES "
                                                         "QUE INVOLUCRAN AL MUNICIPIO DESDE EL 2006 AL 2010");
}

TEST_F(RiskTablesTest, WritesTheEventsTableCellForCell)
{
    const SheetModel& sheet = load(true, false, false);
    const QStringList expected{
        "B2 \"Municipio Sucre\" bold size15 colour1 fill21 centre merged:B2:E2",
        "B3 \"INDICADORES PARA LA GESTIÓN DEL RIESGO AGROPECUARIO Y REDUCCIÓN DE DESASTRES\" bold size10 fill21 centre "
        "merged:B3:E3",
        "B4 \"SERIE HISTÓRICA, NÚMERO DE EVENTOS CLIMÁTICOS EXTREMOS REGISTRADOS DESDE EL 2002 AL 2010\" bold fill14 "
        "centre edges:TB merged:B4:E4",
        "C4 edges:TB",
        "D4 edges:TB",
        "E4 edges:TB",
        "B5 \"evento 1\" right merged:B5:C5",
        "D5 \"1000.5\"",
        "B6 \"evento 2\" right merged:B6:C6",
        "D6 \"2001.0\"",
        "B7 \"evento 3\" right merged:B7:C7",
        "D7 \"3001.5\"",
        "B8 \"evento 4\" right merged:B8:C8",
        "D8 \"4002.0\"",
        "B9 \"evento 5\" right merged:B9:C9",
        "D9 \"5002.5\"",
        "B10 \"evento 6\" bold right merged:B10:C10",
        "D10 \"6003.0\" bold",
        "B11 \"FUENTE:  Viceministerio de Defensa Civil, 2011\" bold fill21 left edges:LTB merged:B11:C11",
        "C11 edges:TRB",
        "D11 edges:T",
    };
    EXPECT_EQ(dumpSheet(sheet), expected);
    EXPECT_EQ(sizesOf(sheet), "col0=15 col1=150 col2=150 col3=150 col4=150 col5=150 row1=30 row2=25");
}

TEST_F(RiskTablesTest, GivesEachIndicatorItsFormatAndUnit)
{
    const SheetModel& sheet = load(false, false);
    // Indicators from row 2: heading, lines 1 to 19 in rows 3 to 21, source in row 22.
    struct Line {
        int line;
        const char* value;
        const char* unit;
    };
    const Line lines[] = {
        {1, "D4 \"1000.5\" format4", "E4 \"%\""},   {6, "D9 \"6003.0\" format4", "E9 \"%\""},
        {7, "D10 \"7003.5\" format4", nullptr},     {15, "D18 \"15007.5\" format4", nullptr},
        {16, "D19 \"16008.0\" format3", nullptr},   {17, "D20 \"17008.5\" format3", nullptr},
        {18, "D21 \"18009.0\" format4", "E21 \"Bs\""}, {19, "D22 \"19009.5\" right", nullptr},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.line);
        // Line k sits in 0-based row k + 2, named B<k + 3>, with its label merged over B and C.
        QStringList expected{QStringLiteral("B%1 \"indicador %2\" right merged:B%1:C%1").arg(line.line + 3).arg(line.line),
                             line.value};
        if (line.unit)
            expected << line.unit;
        EXPECT_EQ(dumpRow(sheet, line.line + 2), expected);
    }
    EXPECT_EQ(sheet.displayText({3, 18}), "16,008");
    EXPECT_EQ(dumpRow(sheet, 22),
              (QStringList{"B23 \"FUENTE:  Instituto Nacional de Estadística de Bolivia, 2011\" bold fill21 left edges:LTB "
                           "merged:B23:C23",
                           "C23 edges:TRB", "D23 edges:T", "E23 edges:T"}));
    // No line of the three tables is bold but the sixth event.
    for (const CellRef& cell : sheet.usedCells())
        EXPECT_FALSE(sheet.style(cell).bold && cell.row > 2 && cell.row < 22) << cellName(cell).toStdString();
}

} // namespace
