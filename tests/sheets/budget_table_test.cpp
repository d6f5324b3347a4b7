/*
 * Checks that the budget table writer turns one municipality record into the sheet, cell for cell.
 * It writes a first-year block of four amounts with a source line, then a second-year total and
 * five risk items with their own source line. Each cell is compared by its text, style flags and
 * merges, along with column widths and row heights.
 */
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

using fixture::RecordFileBuilder;

namespace {

TEST(BudgetTable, WritesBothYearsCellForCell)
{
    // The first title and the first value form the key column, which is never written to the
    // sheet; the other ten titles pair with the ten amounts.
    QStringList titles{"título 0", "Programado", "Ejecutado", "Saldo", "Porcentaje", "Ejecución total 2011",
                       "Prevención", "Atención", "Reconstrucción", "Otros", "Total gestión del riesgo"};
    QStringList amounts{"010101", "1000", "750.5", "249.5", "75.05", "12345678.9", "1", "2", "3", "4", "10"};
    // Adds nine extra columns (k from 11 to 19) past the ones the writer reads; the checks below
    // prove none of them is written.
    for (int k = 11; k < 20; ++k) {
        titles << QStringLiteral("sobra T%1").arg(k);
        amounts << QStringLiteral("sobra M%1").arg(k);
    }
    ProgramFolder folder;
    RecordFileBuilder().titles(titles).record(amounts).writeTo(folder.file("bases/ejecucion.verid"));
    FakePanelHost host;
    host.folder = folder.path();
    host.load();
    const SheetModel& sheet = host.sheet(PanelTab::Budget);

    const QStringList expected{
        "B2 \"Municipio Sucre\" bold size15 colour1 fill49 centre merged:B2:E2",
        "B3 \"EJECUCIÓN PRESUPUESTARIA GESTIÓN DEL RIESGO 2010 (Bs)\" bold size10 fill34 centre merged:B3:E3",
        "B4 \"Programado\" bold fill14 right",
        "C4 \"Ejecutado\" bold fill14 right",
        "D4 \"Saldo\" bold fill14 right",
        "E4 \"Porcentaje\" bold fill14 right",
        "B5 \"1000\" format4",
        "C5 \"750.5\" format4",
        "D5 \"249.5\" format4",
        "E5 \"75.05\" format4",
        "B6 \"FUENTE:  Ministerio de Economía y Finanzas Públicas, 2010\" bold fill34 left edges:LTB merged:B6:C6",
        "C6 edges:TRB",
        "D6 edges:T",
        "E6 edges:T",
        "B8 \"EJECUCIÓN PRESUPUESTARIA TOTAL 2011 (Bs)\" bold size10 fill34 centre merged:B8:D8",
        "B9 \"Ejecución total 2011\" right merged:B9:C9",
        "D9 \"12345678.9\" format4",
        "B10 \"EJECUCIÓN PRESUPUESTARIA GESTIÓN DEL RIESGO 2011 (Bs)\" bold size10 fill34 centre merged:B10:D10",
        "B11 \"Prevención\" right merged:B11:C11",
        "D11 \"1\" format4",
        "B12 \"Atención\" right merged:B12:C12",
        "D12 \"2\" format4",
        "B13 \"Reconstrucción\" right merged:B13:C13",
        "D13 \"3\" format4",
        "B14 \"Otros\" right merged:B14:C14",
        "D14 \"4\" format4",
        "B15 \"Total gestión del riesgo\" right merged:B15:C15",
        "D15 \"10\" format4",
        "B16 \"FUENTE:  Ministerio de Economía y Finanzas Públicas, 2011\" bold fill34 left edges:LTB merged:B16:C16",
        "C16 edges:TRB",
        "D16 edges:T",
    };
    // The dump lists only cells that have text or style; empty cells such as the spacer row 7 do
    // not appear.
    const QStringList dump = dumpSheet(sheet);
    EXPECT_EQ(dump, expected);
    EXPECT_EQ(sizesOf(sheet), "col0=15 col1=150 col2=150 col3=150 col4=150 col5=150 row1=30 row2=25 row7=30 row9=30");
    // Column 3, row 8 is D9. Its raw text stays "12345678.9", while its display adds grouping and
    // two decimals under the host's C locale.
    EXPECT_EQ(sheet.displayText({3, 8}), "12,345,678.90");
    EXPECT_FALSE(dump.join('\n').contains("sobra"));
    EXPECT_FALSE(dump.join('\n').contains("título 0"));
    // Compares the optional visibility with true, so a tab the loader never touched (nullopt) also
    // fails.
    EXPECT_EQ(host.visible(PanelTab::Budget), true);
}

} // namespace
