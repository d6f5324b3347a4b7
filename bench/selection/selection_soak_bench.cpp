// Every municipality selected one after another in one window, as a user going through the
// whole list would: commit -> search, zoom, map redraw, hand-off, twelve tables, first tab drawn.
// Reports the median and 99th percentile of that time and what the process grew by.
// Web views do nothing here; each table tab is shown once after its load.
#include "bench/selection/bench_window.h"
#include "bench/support/proc_field.h"
#include "ui/map_panel.h"
#include "ui/sheet_grid.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

// The names as the selector lists them, alphabetically.
QStringList selectorNames(TBase& window)
{
    QStringList names;
    for (int i = 0; i < window.mapPanel()->cxComboBox1->count(); ++i)
        names << window.mapPanel()->cxComboBox1->itemText(i);
    return names;
}

double residentMegabytes()
{
    return procMegabytes(QStringLiteral("/proc/self/status"), "VmRSS");
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void BM_SelectEveryMunicipality(benchmark::State& state)
{
    const std::unique_ptr<TBase> shown = openBenchWindow(state);
    if (!shown)
        return;
    TBase& window = *shown;
    bool loaded = false;
    QObject::connect(&window, &TBase::panelsLoaded, &window, [&loaded] { loaded = true; });
    QWidget* const tablePages[] = {window.dataTabs()->cxTabSheet2, window.dataTabs()->cxTabSheet3,
        window.dataTabs()->cxTabSheet4, window.dataTabs()->cxTabSheet8, window.dataTabs()->cxTabSheet6};

    const QStringList names = selectorNames(window);
    std::vector<double> milliseconds;
    int failures = 0;
    double growth = 0;
    double laterGrowth = 0; // over the second half: what a leak would show once caches are full
    for (auto _ : state) {
        milliseconds.clear();
        const double before = residentMegabytes();
        double halfway = 0;
        for (const QString& name : names) {
            if (milliseconds.size() == std::size_t(names.size() / 2))
                halfway = residentMegabytes();
            loaded = false;
            QElapsedTimer clock;
            clock.start();
            window.setSelectorText(name);
            while (!loaded && clock.elapsed() < 10000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QApplication::processEvents(); // the map's redraw and the first tab's paint
            milliseconds.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (!loaded || window.selectedShape().isEmpty())
                ++failures;
            for (QWidget* page : tablePages) {
                if (!window.isTabSheetVisible(page))
                    continue;
                window.dataTabs()->cxPageControl1->setCurrentWidget(page);
                QApplication::processEvents();
            }
        }
        growth = residentMegabytes() - before;
        laterGrowth = residentMegabytes() - halfway;
    }
    if (failures > 0)
        state.SkipWithError(QStringLiteral("%1 selections did not load").arg(failures).toStdString().c_str());
    state.counters["selections"] = double(milliseconds.size());
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    state.counters["max_ms"] = percentile(milliseconds, 1.0);
    state.counters["rss_growth_MB"] = growth;
    state.counters["rss_growth_2nd_half_MB"] = laterGrowth;
}
BENCHMARK(BM_SelectEveryMunicipality)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
