// A load of one municipality whose record files hold formula-looking texts in every field, as a
// damaged or hostile data folder might: data is shown as text, so none of it costs a computation.
#include "core/report/headless_panels.h"
#include "core/session/panel_loader.h"
#include "tests/sheets/record_fixture.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

QStringList formulaLookingFields(const QString& key)
{
    const QStringList texts{"=SUM(A1:Z1048576)", "=HYPERLINK(\"http://example.org\",\"x\")", "+1+1", "-2-A1", "@x"};
    QStringList fields{key};
    for (int k = 1; k < kRecordFieldCount; ++k)
        fields << texts[k % texts.size()];
    return fields;
}

void BM_LoadFormulaLookingData(benchmark::State& state)
{
    QTemporaryDir folder;
    for (const char* file : {"bases/ganado.verid", "bases/alcaldes.verid"})
        fixture::RecordFileBuilder()
            .titles(formulaLookingFields(QString()))
            .record(formulaLookingFields(QStringLiteral("010101")))
            .writeTo(folder.filePath(QString::fromLatin1(file)));
    const QString programFolder = folder.path() + QLatin1Char('/');
    int cells = 0;
    for (auto _ : state) {
        HeadlessPanels panels(programFolder, QStringLiteral("010101"), QStringLiteral("Sucre"));
        PanelLoader(panels).run();
        // What the grid asks of every cell it shows.
        cells = 0;
        for (const WorkbookSheet& sheet : panels.reportSheets())
            for (const CellRef& cell : sheet.sheet->usedCells()) {
                benchmark::DoNotOptimize(sheet.sheet->displayText(cell));
                ++cells;
            }
    }
    state.counters["cells"] = cells;
}
BENCHMARK(BM_LoadFormulaLookingData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
