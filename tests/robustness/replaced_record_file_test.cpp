// Record files that another program cuts short while the program runs: between two selections,
// or during one load, after the file was opened. The load must end soundly, never crash.
#include "tests/sheets/fake_panel_host.h"
#include "tests/sheets/record_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

using fixture::RecordFileBuilder;

namespace {

// Enough records before the municipality that the cut leaves it pages beyond the new end.
const int kRecordsBefore = 60;

RecordFileBuilder agriculturalFile()
{
    RecordFileBuilder file;
    file.titles({"CULTIVO", "SUPERFICIE", "RENDIMIENTO", "PRODUCCIÓN", "VALOR"});
    for (int i = 0; i < kRecordsBefore; ++i)
        file.municipality(QStringLiteral("02%1").arg(i, 4, 10, QLatin1Char('0')), {"1", "1", "1", "1"});
    file.municipality("010101", {"1500", "2.5", "3750", "1200.75"});
    for (int i = 1; i <= 10; ++i)
        file.record({QStringLiteral("- cultivo %1").arg(i), "1", "1", "1", "1"});
    return file;
}

// Notes what the loader does, and lets a test act when a tab is shown or hidden.
class HookedHost : public FakePanelHost {
public:
    void setTabVisible(PanelTab tab, bool visible) override
    {
        FakePanelHost::setTabVisible(tab, visible);
        if (onTab)
            onTab(tab, visible);
    }
    std::function<void(PanelTab, bool)> onTab;
};

class ReplacedRecordFileTest : public ::testing::Test {
protected:
    ReplacedRecordFileTest()
    {
        host_.folder = folder_.path();
        agriculturalFile().writeTo(path());
        RecordFileBuilder().titles({"t", "a"}).record({"010101", "Juana"}).writeTo(folder_.file("bases/alcaldes.verid"));
    }

    QString path() const { return folder_.file(QStringLiteral("bases/agricola.verid")); }

    void cutTo(qint64 bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.resize(bytes));
    }

    // A new selection: the sheets emptied, the load run again.
    void loadAgain()
    {
        host_.sheet(PanelTab::Agricultural).clearAll();
        host_.sheet(PanelTab::Contacts).clearAll();
        host_.visibility.clear();
        host_.activated.reset();
        host_.load();
    }

    bool loadedWhole()
    {
        return host_.activated == PanelTab::FactSheet && host_.visible(PanelTab::Agricultural) == true &&
               host_.sheet(PanelTab::Agricultural).text({1, 14}) == QStringLiteral("FUENTE:  Sorbel, 2011") &&
               host_.visible(PanelTab::Contacts) == true;
    }

    // The load ended at the cut file, silently: nothing of the agricultural table, no later step.
    bool stoppedAtTheCut()
    {
        return !host_.activated && host_.sheet(PanelTab::Agricultural).text({1, 14}).isEmpty() &&
               !host_.visible(PanelTab::Contacts) && host_.sheet(PanelTab::Contacts).usedCells().isEmpty();
    }

    ProgramFolder folder_;
    HookedHost host_;
};

TEST_F(ReplacedRecordFileTest, AFileCutBetweenSelectionsStopsTheLoadUntilItIsWholeAgain)
{
    const QByteArray whole = agriculturalFile().bytes();
    host_.load();
    ASSERT_TRUE(loadedWhole());

    const qint64 cuts[] = {whole.size() / 2, 3 * kRecordSize + 100, kRecordSize, 0};
    for (qint64 cut : cuts) {
        SCOPED_TRACE(cut);
        cutTo(cut);
        loadAgain();
        EXPECT_TRUE(stoppedAtTheCut());
    }

    agriculturalFile().writeTo(path());
    loadAgain();
    EXPECT_TRUE(loadedWhole());
}

TEST_F(ReplacedRecordFileTest, AFileCutDuringALoadEndsThatLoadSoundly)
{
    struct Case {
        const char* when;
        bool tabShown; // the cut comes as the tab is shown (municipality found) or hidden (file opened)
        qint64 cut;
        int rowsLeft; // rows of the agricultural sheet written before the cut showed
    };
    const Case cases[] = {
        {"after opening, before the search", false, 2 * kRecordSize, 0},
        {"after opening, mid-record", false, 10 * kRecordSize + 1000, 0},
        {"after the search, before the items", true, (kRecordsBefore + 3) * kRecordSize, 3},
        {"after the search, to nothing", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        agriculturalFile().writeTo(path());
        bool cut = false;
        host_.onTab = [&](PanelTab tab, bool visible) {
            if (tab == PanelTab::Agricultural && visible == c.tabShown && !cut) {
                cutTo(c.cut);
                cut = true;
            }
        };
        loadAgain();
        host_.onTab = nullptr;
        EXPECT_TRUE(cut);
        EXPECT_TRUE(stoppedAtTheCut());
        // What was written before the cut showed stays: the title row, then the rows read before the end.
        int rows = 0;
        while (rows < 5 && !host_.sheet(PanelTab::Agricultural).text({1, rows + 1}).isEmpty())
            ++rows;
        EXPECT_EQ(rows, c.rowsLeft);
    }

    agriculturalFile().writeTo(path());
    loadAgain();
    EXPECT_TRUE(loadedWhole());
}

} // namespace
