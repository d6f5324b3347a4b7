// The national picture's reading on the bundled sample data: one indicator for all the
// municipalities, cold (no record index, no values kept) and warm, and the catalogue with its
// crops listed from the data, cold and warm. Goals: one indicator cold within 10 ms, the
// catalogue cold within 20 ms.
#include "core/indicators/indicator_set.h"
#include "core/indicators/record_file_source.h"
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

const QList<MunicipalityEntry>& municipalities()
{
    static const QList<MunicipalityEntry> directory = readMunicipalityDirectory(kProgramFolder);
    return directory;
}

// Arg 0: superficie_cultivada (municipality records of the agricultural file); 1: eventos_extremos
// (risk file); 2: a crop's area (the agricultural file's item records).
const char* const kIds[] = {"superficie_cultivada", "eventos_extremos", "superficie_cultivo:papa"};

std::unique_ptr<IndicatorSet> freshSet()
{
    auto set = std::make_unique<IndicatorSet>();
    set->addSource(std::make_unique<RecordFileSource>(kProgramFolder));
    return set;
}

void BM_OneIndicatorCold(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    const QString id = QString::fromLatin1(kIds[state.range(0)]);
    const Indicator indicator = *freshSet()->find(id);
    int withValue = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sharedRecordIndexes().clear();
        const std::unique_ptr<IndicatorSet> set = freshSet();
        set->indicators();
        state.ResumeTiming();
        const auto values = set->values(indicator, municipalities());
        withValue = int(std::count_if(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }));
    }
    state.counters["with_value"] = withValue;
}
BENCHMARK(BM_OneIndicatorCold)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_OneIndicatorWarm(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    IndicatorSet& set = folderIndicators(kProgramFolder);
    const Indicator indicator = *set.find(QString::fromLatin1(kIds[state.range(0)]));
    set.values(indicator, municipalities());
    for (auto _ : state)
        benchmark::DoNotOptimize(set.values(indicator, municipalities()).data());
}
BENCHMARK(BM_OneIndicatorWarm)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Listed for the first time since the data changed: every crop from the agricultural file.
void BM_CatalogueWithCrops(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    qsizetype size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<IndicatorSet> set = freshSet();
        state.ResumeTiming();
        size = set->indicators().size();
    }
    state.counters["indicators"] = double(size);
}
BENCHMARK(BM_CatalogueWithCrops)->Unit(benchmark::kMillisecond);

void BM_CatalogueWithCropsWarm(benchmark::State& state)
{
    if (sampleDataMissing(state))
        return;
    IndicatorSet& set = folderIndicators(kProgramFolder);
    qsizetype size = 0;
    for (auto _ : state)
        size = set.indicators().size();
    state.counters["indicators"] = double(size);
}
BENCHMARK(BM_CatalogueWithCropsWarm)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
