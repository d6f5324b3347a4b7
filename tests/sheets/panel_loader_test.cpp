/*
 * Tests the panel loader against FakePanelHost. It covers which data file decides each tab's
 * visibility, what addresses and pages the web panels receive, and how the calendar page is built.
 * It also covers what happens when a file cannot be read or the code is malformed, and that every
 * table writer works on a file of any name. Each test writes fixture files under a temporary
 * ProgramFolder, points a host at it, runs load() and reads the host's recorded state.
 */
#include "core/session/calendar_page.h"
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

using fixture::RecordFileBuilder;

namespace {

class PanelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { host_.folder = folder_.path(); }

    // Writes one record under the given key with five short values, enough for the table steps
    // used here to write something.
    void writeTable(const QString& fileName, const QString& key)
    {
        RecordFileBuilder().titles({"t", "a", "b", "c", "d", "e"}).record({key, "1", "2", "3", "4", "5"}).writeTo(
            folder_.file("bases/" + fileName));
    }

    ProgramFolder folder_;
    FakePanelHost host_;
};

// A missing file leaves the tab untouched (nullopt); a file without the municipality hides it; a
// file with it shows it. The sheet is filled only in the shown case.
TEST_F(PanelLoaderTest, ShowsOrHidesEachTabByItsFirstFile)
{
    enum class FileState { Missing, WithoutMunicipality, WithMunicipality };
    struct Case {
        const char* file;
        PanelTab tab;
        FileState state;
        std::optional<bool> visible; // nothing: left as it was
    };
    const Case cases[] = {
        {"agricola.verid", PanelTab::Agricultural, FileState::Missing, std::nullopt},
        {"agricola.verid", PanelTab::Agricultural, FileState::WithoutMunicipality, false},
        {"agricola.verid", PanelTab::Agricultural, FileState::WithMunicipality, true},
        {"ganado.verid", PanelTab::Livestock, FileState::Missing, std::nullopt},
        {"ganado.verid", PanelTab::Livestock, FileState::WithoutMunicipality, false},
        {"ganado.verid", PanelTab::Livestock, FileState::WithMunicipality, true},
        {"ejecucion.verid", PanelTab::Budget, FileState::Missing, std::nullopt},
        {"ejecucion.verid", PanelTab::Budget, FileState::WithoutMunicipality, false},
        {"ejecucion.verid", PanelTab::Budget, FileState::WithMunicipality, true},
        {"eventos.verid", PanelTab::Risk, FileState::Missing, std::nullopt},
        {"eventos.verid", PanelTab::Risk, FileState::WithoutMunicipality, false},
        {"eventos.verid", PanelTab::Risk, FileState::WithMunicipality, true},
        {"alcaldes.verid", PanelTab::Contacts, FileState::Missing, std::nullopt},
        {"alcaldes.verid", PanelTab::Contacts, FileState::WithoutMunicipality, false},
        {"alcaldes.verid", PanelTab::Contacts, FileState::WithMunicipality, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " state " << int(c.state));
        ProgramFolder folder;
        // The record carries only its key; eleven titles give every table step columns to look up.
        if (c.state != FileState::Missing)
            RecordFileBuilder()
                .titles({"t", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
                .record({c.state == FileState::WithMunicipality ? "010101" : "020202"})
                .writeTo(folder.file(QStringLiteral("bases/") + c.file));
        FakePanelHost host;
        host.folder = folder.path();
        host.load();
        EXPECT_EQ(host.visible(c.tab), c.visible);
        EXPECT_EQ(dumpSheet(host.sheet(c.tab)).isEmpty(), c.visible != true);
        // Whatever the files hold, each complete load ends by bringing the fact sheet tab to the
        // front.
        EXPECT_EQ(host.activated, PanelTab::FactSheet);
    }
}

TEST_F(PanelLoaderTest, PointsTheWebPanelsAtTheMunicipalitysPages)
{
    // Creating the three municipality files is enough for the loader to use them; their content is
    // not read here.
    folder_.touch("clima/010101.html");
    folder_.touch("calendarios/010101.png");
    folder_.touch("pdms/010101.pdf");
    host_.load();

    EXPECT_EQ(host_.view(PanelTab::FactSheet).calls, QStringList{"url https://fichas.ruvel.bo/ficha.asp?id=010101"});
    // Should the site not answer, the local fact sheet of the same municipality stands in.
    ASSERT_TRUE(host_.view(PanelTab::FactSheet).localPage);
    const QString localPage = host_.view(PanelTab::FactSheet).localPage();
    // The fallback page names the code and links back to the same online address, and it shows the
    // host's name HTML-escaped inside the heading.
    EXPECT_TRUE(localPage.contains("010101") && localPage.contains("href=\"https://fichas.ruvel.bo/ficha.asp?id=010101\""));
    EXPECT_TRUE(localPage.contains(QStringLiteral("<h1>") + host_.name.toHtmlEscaped() + "</h1>"));
    EXPECT_EQ(host_.view(PanelTab::Weather).calls, QStringList{"file " + folder_.file("clima/010101.html")});
    // The calendar arrives as HTML whose base is the images folder, so a relative image source
    // resolves to the file beside it.
    EXPECT_EQ(host_.view(PanelTab::Calendar).calls,
              QStringList{"html " + QUrl::fromLocalFile(folder_.file("calendarios/")).toString()});
    EXPECT_EQ(host_.visible(PanelTab::Weather), true);
    EXPECT_EQ(host_.visible(PanelTab::Calendar), true);
    EXPECT_EQ(host_.pdmButtonVisible, true);
    EXPECT_EQ(host_.ineAtlasAddress, QUrl("https://www.ine.gob.bo/pdf/AtlasMunicipal/010101.pdf"));
    EXPECT_EQ(host_.pdmDocument, QUrl::fromLocalFile(folder_.file("pdms/010101.pdf")));
    EXPECT_EQ(host_.activated, PanelTab::FactSheet);
}

// The folder has no municipality files at all.
TEST_F(PanelLoaderTest, HidesWhatTheMunicipalityLacks)
{
    host_.load();
    // The fact sheet still gets its single online request even with no local files.
    EXPECT_EQ(host_.view(PanelTab::FactSheet).calls.size(), 1);
    EXPECT_TRUE(host_.view(PanelTab::Weather).calls.isEmpty());
    EXPECT_TRUE(host_.view(PanelTab::Calendar).calls.isEmpty());
    EXPECT_EQ(host_.visible(PanelTab::Weather), false);
    EXPECT_EQ(host_.visible(PanelTab::Calendar), false);
    EXPECT_EQ(host_.pdmButtonVisible, false);
    // The documents are still prepared: "Ficha INE" does not depend on a local file.
    EXPECT_EQ(host_.ineAtlasAddress, QUrl("https://www.ine.gob.bo/pdf/AtlasMunicipal/010101.pdf"));
}

// The calendar page goes to the view with the images' folder as its base, nothing written; an
// image that says how wide its crop-name column is gets that column stuck to the left edge.
TEST_F(PanelLoaderTest, HandsTheCalendarPageToTheViewWithTheCropColumnStuck)
{
    struct Case {
        const char* what;
        // 220 is narrower than the 960-pixel image and gets stuck. Zero writes no key, 960 equals
        // the image width, and -1 writes an empty file; none of these three is stuck.
        int cropColumn; // 0: the image states none; -1: not an image at all
        bool stuck;
    };
    const Case cases[] = {
        {"an image with its crop column", 220, true},
        {"an image that states no column", 0, false},
        {"a column as wide as the image", 960, false},
        {"a file that is no image", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        FakePanelHost host;
        host.folder = folder.path();
        if (c.cropColumn < 0) {
            folder.touch("calendarios/010101.png");
        } else {
            QImage image(960, 300, QImage::Format_RGB32);
            image.fill(Qt::white);
            if (c.cropColumn > 0)
                image.setText(QString::fromLatin1(calendar_page::kCropColumnWidthKey), QString::number(c.cropColumn));
            ASSERT_TRUE(image.save(folder.file("calendarios/010101.png")));
        }
        host.load();

        EXPECT_EQ(host.view(PanelTab::Calendar).calls,
                  QStringList{"html " + QUrl::fromLocalFile(folder.file("calendarios/")).toString()});
        const QString page = host.view(PanelTab::Calendar).lastHtml;
        EXPECT_TRUE(page.contains("<img src=\"010101.png\"")) << page.toStdString();
        // The stuck column takes the stated width and the image's full height of 300 pixels.
        EXPECT_EQ(page.contains("position:sticky;left:0;width:220px;height:300px"), c.stuck) << page.toStdString();
        // The folder holds only the image afterwards: the page is handed to the view as HTML, not
        // written to a file.
        EXPECT_EQ(QDir(folder.file("calendarios")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList{"010101.png"});
    }
}

TEST_F(PanelLoaderTest, AnUnreadableFileEndsTheLoadSilently)
{
    // A count that is not a number makes the first table's file unreadable.
    RecordFileBuilder().count("doce").writeTo(folder_.file("bases/agricola.verid"));
    // Later files are valid and keyed to the municipality, so any table left untouched shows the
    // load stopped at the failure.
    for (const char* later : {"ganado.verid", "ejecucion.verid", "eventos.verid", "alcaldes.verid"})
        writeTable(later, "010101");
    folder_.touch("clima/010101.html");
    host_.load();

    // The weather step ran before the tables, so its result survives the failure.
    EXPECT_EQ(host_.visible(PanelTab::Weather), true); // done before the failure, kept
    for (PanelTab tab : {PanelTab::Agricultural, PanelTab::Livestock, PanelTab::Budget, PanelTab::Risk, PanelTab::Contacts}) {
        EXPECT_EQ(host_.visible(tab), std::nullopt) << int(tab);
        EXPECT_TRUE(dumpSheet(host_.sheet(tab)).isEmpty()) << int(tab);
    }
    // Activation never happens, because the load ends before its last step.
    EXPECT_EQ(host_.activated, std::nullopt);
}

TEST_F(PanelLoaderTest, BuildsNoPathAddressOrPageFromACodeThatIsNotSixDigits)
{
    // Each code fails to be exactly six ASCII digits: a path climb, five or seven digits, a
    // letter, a space, non-ASCII digits and a trailing newline.
    const QString codes[] = {"../../010101", "01010", "0101011", "01010a", "010 01", QString::fromUtf8("٠١٠١٠١"),
                             "010101\n"};
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        // A weather file named after the code (with slashes replaced) exists, so a loader that
        // built a path from the code would find it and show it.
        folder_.touch("clima/" + QString(code).replace('/', '_') + ".html");
        // Keyed to another municipality, this table hides its tab, which shows the table steps
        // still ran.
        writeTable("agricola.verid", "020202");
        FakePanelHost host;
        host.folder = folder_.path();
        host.code = code;
        host.load();
        expectWebPanelsBlank(host);
        EXPECT_EQ(host.visible(PanelTab::Agricultural), false); // the table steps still ran
    }
}

TEST_F(PanelLoaderTest, StartsEachTabInRowOne)
{
    // A key with text after the code still matches, so the agricultural sheet is written too.
    writeTable("agricola.verid", "010101 MUNICIPIO");
    writeTable("ejecucion.verid", "010101");
    writeTable("alcaldes.verid", "010101");
    host_.load();
    host_.load(); // a second load on sheets the selection did not clear still starts at row 1
    for (PanelTab tab : {PanelTab::Agricultural, PanelTab::Budget, PanelTab::Contacts})
        EXPECT_EQ(host_.sheet(tab).text({1, 1}), "Municipio Sucre") << int(tab);
}

} // namespace

// A writer reads its fields by its own file's schema, whatever the path of the file it is handed
// (a copy, a test's or a fuzzer's scratch file): no writer may fail on the name alone.
TEST(TableWriters, WriteFromAFileOfAnyName)
{
    ProgramFolder folder;
    const QString path = folder.file("copia sin nombre conocido.verid");
    // Fifteen columns give every writer enough fields; the key carries the code after a word.
    RecordFileBuilder()
        .titles({"t", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"})
        .record({"MUNICIPIO 010101", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"})
        .writeTo(path);
    RecordFile file(path);
    // Finds the record whose key contains the code, even with text before it.
    const std::optional<int> record = file.FindMunicipalityRecord(QStringLiteral("010101"));
    ASSERT_TRUE(record);
    for (const TableStep& step : tableSteps()) {
        SCOPED_TRACE(step.fileName);
        SheetModel sheet;
        // Each writer starts at row 1 on an empty sheet; the context holds the row by reference.
        int row = 1;
        const QString name = QStringLiteral("Sucre");
        TableContext context{sheet, file, *record, name, row};
        EXPECT_NO_THROW(step.write(context));
        // Every writer must put at least one cell on the sheet.
        EXPECT_FALSE(sheet.usedCells().isEmpty());
    }
}
