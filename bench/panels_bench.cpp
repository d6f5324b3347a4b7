// Speed of the panel load on the bundled data: the search of the agricultural file for its last
// municipality, plainly and through the index, and a whole load with web views that do nothing.
#include "core/session/panel_loader.h"
#include "core/records/record_file.h"
#include "core/records/record_index.h"
#include "core/report/headless_panels.h"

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

// One pass over the file: where every municipality's record lies.
void BM_BuildRecordIndex(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    int codes = 0;
    for (auto _ : state) {
        RecordFile file(kAgriculturalFile);
        codes = RecordIndex(file).size();
    }
    state.counters["codes"] = codes;
}
BENCHMARK(BM_BuildRecordIndex)->Unit(benchmark::kMillisecond);

// The last municipality through the loader's index, once it is built: the file is opened and
// its stamp and the found record's key checked.
void BM_FindLastMunicipalityIndexed(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    const QString code = lastMunicipalityCode();
    RecordIndexCache indexes;
    int found = -1;
    for (auto _ : state) {
        RecordFile file(kAgriculturalFile);
        found = indexes.findMunicipalityRecord(file, code).value_or(-1);
        benchmark::DoNotOptimize(found);
    }
    state.counters["record"] = found;
}
BENCHMARK(BM_FindLastMunicipalityIndexed)->Unit(benchmark::kMicrosecond);

void BM_WholePanelLoad(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    const QString code = lastMunicipalityCode();
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessPanels panels(kProgramFolder, code, QStringLiteral("Municipio de prueba"));
        state.ResumeTiming();
        PanelLoader(panels).run();
        state.PauseTiming();
        cells = 0;
        for (const WorkbookSheet& sheet : panels.reportSheets())
            cells += int(sheet.sheet->usedCells().size());
        state.ResumeTiming();
    }
    state.counters["cells"] = cells;
}
BENCHMARK(BM_WholePanelLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
