// Speed of the panel load on the bundled data: the search of the agricultural
// file for its last municipality, and a whole load with web views that do nothing.
#include "panels/panel_host.h"
#include "panels/panel_loader.h"
#include "panels/record_file.h"
#include "panels/sheet_model.h"
#include "panels/web_view.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString kProgramFolder = QStringLiteral(RUVEL_BIN_DIR "/");
const QString kAgriculturalFile = kProgramFolder + QStringLiteral("bases/agricola.verid");

// The code in the key of the file's last municipality record.
QString lastMunicipalityCode()
{
    RecordFile file(kAgriculturalFile);
    static const QRegularExpression code(QStringLiteral("\\d{6}"));
    for (int n = file.recordCount() - 1; n >= 2; --n) {
        const QString key = file.read(n)[0];
        if (key.contains(QStringLiteral("MUNICIPIO")))
            return code.match(key).captured();
    }
    return {};
}

bool sampleDataMissing(benchmark::State& state)
{
    if (QFileInfo(kAgriculturalFile).isFile())
        return false;
    state.SkipWithError(
        qPrintable(QStringLiteral("no sample data: %1 is missing; build the target sample_data first").arg(kAgriculturalFile)));
    return true;
}

class NoWebView : public WebView {
public:
    void openUrl(const QUrl&) override {}
    void openLocalFile(const QString&) override {}
    void loadHtml(const QString&, const QUrl&) override {}
    bool runScript(const QString&) override { return false; }
};

class BenchHost : public PanelHost {
public:
    explicit BenchHost(QString code) : code_(std::move(code)) {}
    QString programFolder() const override { return kProgramFolder; }
    QString municipalityCode() const override { return code_; }
    QString municipalityName() const override { return QStringLiteral("Municipio de prueba"); }
    QString cacheFolder() const override { return cache_.path(); }
    void setTabVisible(PanelTab, bool) override {}
    void activateTab(PanelTab) override {}
    void setPdmButtonVisible(bool) override {}
    void setDocuments(const QUrl&, const QUrl&) override {}
    WebView& webView(PanelTab) override { return view_; }
    SheetModel& sheet(PanelTab tab) override { return sheets_[int(tab)]; }
    void clearSheets()
    {
        for (SheetModel& sheet : sheets_)
            sheet.clearAll();
    }
    int cellsWritten() const
    {
        int cells = 0;
        for (const SheetModel& sheet : sheets_)
            cells += int(sheet.usedCells().size());
        return cells;
    }

private:
    QString code_;
    QTemporaryDir cache_;
    NoWebView view_;
    SheetModel sheets_[8];
};

void BM_FindLastMunicipality(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    const QString code = lastMunicipalityCode();
    int found = -1;
    for (auto _ : state) {
        RecordFile file(kAgriculturalFile);
        found = file.FindMunicipalityRecord(code).value_or(-1);
        benchmark::DoNotOptimize(found);
    }
    state.counters["record"] = found;
}
BENCHMARK(BM_FindLastMunicipality)->Unit(benchmark::kMillisecond);

void BM_WholePanelLoad(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    BenchHost host(lastMunicipalityCode());
    for (auto _ : state) {
        state.PauseTiming();
        host.clearSheets(); // the selection's part, before the load
        state.ResumeTiming();
        PanelLoader(host).run();
    }
    state.counters["cells"] = host.cellsWritten();
}
BENCHMARK(BM_WholePanelLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
