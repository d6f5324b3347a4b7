// The national picture's reading on the bundled sample data: one indicator for all the
// municipalities, cold (no record index, no values kept) and warm, and the catalogue with its
// crops listed from the data.
#include "core/indicators/indicator_reader.h"
#include "core/records/record_index.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

namespace {

const QString kProgramFolder = QStringLiteral(RUVEL_BIN_DIR "/");

bool sampleDataMissing(benchmark::State& state)
{
    if (QFileInfo(kProgramFolder + QStringLiteral("bases/agricola.verid")).isFile())
        return false;
    state.SkipWithError("no sample data: build the target sample_data first");
    return true;
}

// Arg 0: superficie_cultivada (agricultural file); 1: eventos_extremos (risk file).
const char* const kIds[] = {"superficie_cultivada", "eventos_extremos"};

void BM_OneIndicatorCold(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    const QString id = QString::fromLatin1(kIds[state.range(0)]);
    int withValue = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sharedRecordIndexes().clear();
        IndicatorReader reader(kProgramFolder); // reads the map layer's municipalities
        const Indicator indicator = *reader.find(id);
        state.ResumeTiming();
        const auto& values = reader.values(indicator);
        withValue = int(std::count_if(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }));
    }
    state.counters["with_value"] = withValue;
}
BENCHMARK(BM_OneIndicatorCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OneIndicatorWarm(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    IndicatorReader reader(kProgramFolder);
    const Indicator indicator = *reader.find(QString::fromLatin1(kIds[state.range(0)]));
    reader.values(indicator);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.values(indicator).data());
}
BENCHMARK(BM_OneIndicatorWarm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CatalogueWithCrops(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    IndicatorReader reader(kProgramFolder);
    qsizetype size = 0;
    for (auto _ : state)
        size = reader.catalogue().size();
    state.counters["indicators"] = double(size);
}
BENCHMARK(BM_CatalogueWithCrops)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
