/*
 * Checks that the contacts writer lays out one municipality's title, column headers and a single
 * contact row, then a source line with its merges and edges. It also checks the column widths and
 * row heights it sets.
 */
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

using fixture::RecordFileBuilder;

namespace {

TEST(ContactsTable, WritesOneContactLineCellForCell)
{
    ProgramFolder folder;
    // The second record's key is "010101 (2)", and it is not written: only the first record
    // produces row 5. The seventh column ("no usado") is also left out, which is why the headers
    // stop at F4.
    RecordFileBuilder()
        .titles({"", "Alcalde", "Teléfono", "Fax", "Correo", "Dirección", "no usado"})
        .record({"010101", "Juan Pérez", "4-6451234", "4-6451235", "alcaldia@sucre.bo", "Plaza 25 de Mayo", "x"})
        .record({"010101 (2)", "Otro", "", "", "", ""})
        .writeTo(folder.file("bases/alcaldes.verid"));
    FakePanelHost host;
    host.folder = folder.path();
    host.load();

    const QStringList expected{
        "B2 \"Municipio Sucre\" bold size15 colour1 fill36 centre merged:B2:F2",
        "B3 \"CONTACTOS EN LA ALCALDÍA\" bold size10 fill36 centre wrap merged:B3:F3",
        "B4 \"Alcalde\" bold fill14 centre",
        "C4 \"Teléfono\" bold fill14 centre",
        "D4 \"Fax\" bold fill14 centre",
        "E4 \"Correo\" bold fill14 centre",
        "F4 \"Dirección\" bold fill14 centre",
        "B5 \"Juan Pérez\" centre wrap",
        "C5 \"4-6451234\" centre wrap",
        "D5 \"4-6451235\" centre wrap",
        "E5 \"alcaldia@sucre.bo\" centre wrap",
        "F5 \"Plaza 25 de Mayo\" centre wrap",
        "B6 \"FUENTE:  Federación de Asociaciones Municipales de Bolivia, 2011\" bold fill36 left edges:LTB "
        "merged:B6:D6",
        "C6 edges:TB",
        "D6 edges:TRB",
        "E6 edges:T",
        "F6 edges:T",
    };
    EXPECT_EQ(dumpSheet(host.sheet(PanelTab::Contacts)), expected);
    // Only the title rows 1 and 2 get heights; all five data columns are 150 wide and column 0 is
    // a 15-wide margin.
    EXPECT_EQ(sizesOf(host.sheet(PanelTab::Contacts)), "col0=15 col1=150 col2=150 col3=150 col4=150 col5=150 row1=30 row2=25");
    EXPECT_EQ(host.visible(PanelTab::Contacts), true);
}

} // namespace
