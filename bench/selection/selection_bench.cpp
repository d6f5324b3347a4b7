// From a name committed in the selector to the end of the panel load, on the bundled sample
// data: search, zoom, map redraw, the hand-off, and the twelve tables. Web views do nothing.
#include "bench/selection/bench_window.h"
#include "ui/sheet_grid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

const QStringList kNames = {QStringLiteral("Potosí"), QStringLiteral("Nuestra Señora de La Paz"),
                            QStringLiteral("Comarapa"), QStringLiteral("Cobija")};

void BM_SelectToPanelsLoaded(benchmark::State& state)
{
    const std::unique_ptr<MainWindow> shown = openBenchWindow(state);
    if (!shown)
        return;
    MainWindow& window = *shown;
    int next = 0;
    for (auto _ : state) {
        const QString name = kNames[next++ % kNames.size()];
        const QString title = QStringLiteral("Municipio ") + name;
        window.setSelectorText(name);
        QElapsedTimer patience;
        patience.start();
        while (window.dataTabs()->sheetGrid(PanelTab::Agricultural)->sheet().text({1, 1}) != title && patience.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QApplication::processEvents(); // the map's redraw, queued behind the load
    }
}
BENCHMARK(BM_SelectToPanelsLoaded)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace
