// The printed municipal profile as ruvel-informe --pdf writes it: one municipality, and every
// municipality of the sample data with the map read once, as the tool does for --todos.
#include "core/report/municipal_profile.h"
#include "core/map/municipality_directory.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

const QString kProgramFolder = QStringLiteral(RUVEL_BIN_DIR "/");

void BM_OneProfile(benchmark::State& state)
{
    QTemporaryDir out;
    MunicipalProfile profile(kProgramFolder);
    for (auto _ : state)
        profile.writePdf(out.filePath(QStringLiteral("perfil.pdf")), QStringLiteral("010101"));
}
BENCHMARK(BM_OneProfile)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_EveryProfile(benchmark::State& state)
{
    const QList<MunicipalityEntry> municipalities = readMunicipalityDirectory(kProgramFolder);
    for (auto _ : state) {
        QTemporaryDir out;
        MunicipalProfile profile(kProgramFolder);
        for (const MunicipalityEntry& municipality : municipalities)
            profile.writePdf(out.filePath(profileFileName(municipality.code, municipality.name)), municipality.code);
    }
    state.counters["municipalities"] = double(municipalities.size());
}
BENCHMARK(BM_EveryProfile)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
