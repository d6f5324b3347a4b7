#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"
#include "tests/sheets/sheet_dump.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using fixture::RecordFileBuilder;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QByteArray kCalendarPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Calendario</TITLE>\r\n<BODY>\r\n"
                                 "<img src=\"010101.png\">\r\n</BODY>\r\n</HTML>";

class PanelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { host_.folder = folder_.path(); }

    void writeTable(const QString& fileName, const QString& key)
    {
        RecordFileBuilder().titles({"t", "a", "b", "c", "d", "e"}).record({key, "1", "2", "3", "4", "5"}).writeTo(
            folder_.file("bases/" + fileName));
    }

    ProgramFolder folder_;
    FakePanelHost host_;
};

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
        EXPECT_EQ(host.activated, PanelTab::FactSheet);
    }
}

TEST_F(PanelLoaderTest, PointsTheWebPanelsAtTheMunicipalitysPages)
{
    folder_.touch("clima/010101.html");
    folder_.touch("calendarios/010101.png");
    folder_.touch("pdms/010101.pdf");
    host_.load();

    EXPECT_EQ(host_.view(PanelTab::FactSheet).calls, QStringList{"url https://fichas.ruvel.bo/ficha.asp?id=010101"});
    // Should the site not answer, the local fact sheet of the same municipality stands in.
    ASSERT_TRUE(host_.view(PanelTab::FactSheet).localPage);
    const QString localPage = host_.view(PanelTab::FactSheet).localPage();
    EXPECT_TRUE(localPage.contains("010101") && localPage.contains("href=\"https://fichas.ruvel.bo/ficha.asp?id=010101\""));
    EXPECT_TRUE(localPage.contains(QStringLiteral("<h1>") + host_.name.toHtmlEscaped() + "</h1>"));
    EXPECT_EQ(host_.view(PanelTab::Weather).calls, QStringList{"file " + folder_.file("clima/010101.html")});
    EXPECT_EQ(host_.view(PanelTab::Calendar).calls, QStringList{"file " + folder_.file("calendarios/calendario.html")});
    EXPECT_EQ(contentsOf(folder_.file("calendarios/calendario.html")), kCalendarPage);
    EXPECT_EQ(host_.visible(PanelTab::Weather), true);
    EXPECT_EQ(host_.visible(PanelTab::Calendar), true);
    EXPECT_EQ(host_.pdmButtonVisible, true);
    EXPECT_EQ(host_.ineAtlasAddress, QUrl("https://www.ine.gob.bo/pdf/AtlasMunicipal/010101.pdf"));
    EXPECT_EQ(host_.pdmDocument, QUrl::fromLocalFile(folder_.file("pdms/010101.pdf")));
    EXPECT_EQ(host_.activated, PanelTab::FactSheet);
}

TEST_F(PanelLoaderTest, HidesWhatTheMunicipalityLacks)
{
    host_.load();
    EXPECT_EQ(host_.view(PanelTab::FactSheet).calls.size(), 1);
    EXPECT_TRUE(host_.view(PanelTab::Weather).calls.isEmpty());
    EXPECT_TRUE(host_.view(PanelTab::Calendar).calls.isEmpty());
    EXPECT_EQ(host_.visible(PanelTab::Weather), false);
    EXPECT_EQ(host_.visible(PanelTab::Calendar), false);
    EXPECT_EQ(host_.pdmButtonVisible, false);
    EXPECT_FALSE(QFile::exists(folder_.file("calendarios/calendario.html")));
    // The documents are still prepared: "Ficha INE" does not depend on a local file.
    EXPECT_EQ(host_.ineAtlasAddress, QUrl("https://www.ine.gob.bo/pdf/AtlasMunicipal/010101.pdf"));
}

TEST_F(PanelLoaderTest, WritesTheCalendarPageToTheCacheWhenTheProgramFolderCannotTakeIt)
{
    folder_.touch("calendarios/010101.png");
    QDir().mkpath(folder_.file("calendarios/calendario.html")); // a folder in the page's place: unwritable, even for root
    writeTable("alcaldes.verid", "010101");
    host_.load();

    const QString page = host_.cacheFolder() + "/calendario.html";
    EXPECT_EQ(host_.view(PanelTab::Calendar).calls, QStringList{"file " + page});
    const QByteArray image = QUrl::fromLocalFile(folder_.file("calendarios/010101.png")).toEncoded();
    EXPECT_EQ(contentsOf(page), QByteArray(kCalendarPage).replace("010101.png", image));
    EXPECT_EQ(host_.visible(PanelTab::Contacts), true);
    EXPECT_EQ(host_.activated, PanelTab::FactSheet);
}

TEST_F(PanelLoaderTest, WritesNothingInASharedProgramFolder)
{
    folder_.touch("calendarios/010101.png");
    host_.sharedProgramFolder = true;
    host_.load();

    const QString page = host_.cacheFolder() + "/calendario.html";
    EXPECT_EQ(host_.view(PanelTab::Calendar).calls, QStringList{"file " + page});
    const QByteArray image = QUrl::fromLocalFile(folder_.file("calendarios/010101.png")).toEncoded();
    EXPECT_EQ(contentsOf(page), QByteArray(kCalendarPage).replace("010101.png", image));
    EXPECT_FALSE(QFile::exists(folder_.file("calendarios/calendario.html")));
}

TEST_F(PanelLoaderTest, AnUnreadableFileEndsTheLoadSilently)
{
    RecordFileBuilder().count("doce").writeTo(folder_.file("bases/agricola.verid"));
    for (const char* later : {"ganado.verid", "ejecucion.verid", "eventos.verid", "alcaldes.verid"})
        writeTable(later, "010101");
    folder_.touch("clima/010101.html");
    host_.load();

    EXPECT_EQ(host_.visible(PanelTab::Weather), true); // done before the failure, kept
    for (PanelTab tab : {PanelTab::Agricultural, PanelTab::Livestock, PanelTab::Budget, PanelTab::Risk, PanelTab::Contacts}) {
        EXPECT_EQ(host_.visible(tab), std::nullopt) << int(tab);
        EXPECT_TRUE(dumpSheet(host_.sheet(tab)).isEmpty()) << int(tab);
    }
    EXPECT_EQ(host_.activated, std::nullopt);
}

TEST_F(PanelLoaderTest, BuildsNoPathAddressOrPageFromACodeThatIsNotSixDigits)
{
    const QString codes[] = {"../../010101", "01010", "0101011", "01010a", "010 01", QString::fromUtf8("٠١٠١٠١"),
                             "010101\n"};
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        folder_.touch("clima/" + QString(code).replace('/', '_') + ".html");
        writeTable("agricola.verid", "020202");
        FakePanelHost host;
        host.folder = folder_.path();
        host.code = code;
        host.load();
        expectWebPanelsBlank(host);
        EXPECT_EQ(host.visible(PanelTab::Agricultural), false); // the table steps still ran
    }
    EXPECT_FALSE(QFile::exists(folder_.file("calendarios/calendario.html")));
}

TEST_F(PanelLoaderTest, StartsEachTabInRowOne)
{
    writeTable("agricola.verid", "010101 MUNICIPIO");
    writeTable("ejecucion.verid", "010101");
    writeTable("alcaldes.verid", "010101");
    host_.load();
    host_.load(); // a second load on sheets the selection did not clear still starts at row 1
    for (PanelTab tab : {PanelTab::Agricultural, PanelTab::Budget, PanelTab::Contacts})
        EXPECT_EQ(host_.sheet(tab).text({1, 1}), "Municipio Sucre") << int(tab);
}

} // namespace
