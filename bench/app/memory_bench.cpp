// What the program holds after 20 selections with every tab visited: the proportional set size
// of the whole process tree (this process and the web engine's helpers) and of this process
// alone. Real web views; the fact sheet's site is unreachable here, so it shows the local note.
#include "ui/main_window.h"
#include "ui/map_control.h"
#include "ui/map_panel.h"
#include "ui/web_engine_browser.h"
#include "bench/support/proc_field.h"
#include "tests/support/fake_platform.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>

#include <unistd.h>

namespace {

// The names as the selector lists them, alphabetically.
QStringList selectorNames(TBase& window)
{
    QStringList names;
    for (int i = 0; i < window.mapPanel()->cxComboBox1->count(); ++i)
        names << window.mapPanel()->cxComboBox1->itemText(i);
    return names;
}

constexpr int kSelections = 20;

double pssMegabytes(qint64 pid)
{
    return procMegabytes(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss");
}

qint64 parentOf(qint64 pid)
{
    const QByteArray parent = procField(QStringLiteral("/proc/%1/status").arg(pid), "PPid");
    return parent.isEmpty() ? -1 : parent.toLongLong();
}

// This process and every process descended from it.
QList<qint64> processTree()
{
    const qint64 self = ::getpid();
    QList<qint64> tree{self};
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        qint64 pid = entry.toLongLong(&number);
        if (!number || pid == self)
            continue;
        for (qint64 up = parentOf(pid); up > 1; up = parentOf(up)) {
            if (up == self) {
                tree.append(pid);
                break;
            }
        }
    }
    return tree;
}

void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void BM_MemoryAfterTwentySelections(benchmark::State& state)
{
    const QString folder = QStringLiteral(RUVEL_BIN_DIR);
    if (!QDir(folder + QStringLiteral("/bases")).exists()) {
        state.SkipWithError("no sample data: build the sample_data target first");
        return;
    }
    Platform platform = fakePlatform();
    platform.makeBrowser = [](QWidget* parent) -> BrowserWidget* { return new WebEngineBrowser(parent); };
    for (auto _ : state) {
        const double beforeWindow = pssMegabytes(::getpid());
        TBase window(std::move(platform));
        window.setProgramFolder(folder);
        window.resize(1600, 1000);
        window.show();
        settle(1500);
        const QStringList names = selectorNames(window);
        for (int i = 0; i < kSelections; ++i) {
            window.setSelectorText(names[(i * 17) % names.size()]);
            settle(300);
            for (int tab = 0; tab < window.dataTabs()->cxPageControl1->count(); ++tab) {
                if (!window.dataTabs()->cxPageControl1->isTabVisible(tab))
                    continue;
                window.dataTabs()->cxPageControl1->setCurrentIndex(tab);
                settle(150);
            }
        }
        settle(1500);
        const QList<qint64> tree = processTree();
        double total = 0;
        for (qint64 pid : tree)
            total += pssMegabytes(pid);
        state.counters["tree_PSS_MB"] = total;
        state.counters["main_PSS_MB"] = pssMegabytes(::getpid());
        state.counters["processes"] = double(tree.size());
        // What the main process holds, by part: before the window (libraries, Qt, fonts), the map's
        // layers, and the rest (widgets, sheets, the web engine's own part in this process).
        std::size_t layerBytes = 0;
        const LayerCollection& layers = window.mapPanel()->Map1->model().layers();
        for (int i = 0; i < layers.count(); ++i)
            if (const Dataset* dataset = layers.item(i).dataset())
                layerBytes += dataset->memoryBytes();
        state.counters["main_before_window_MB"] = beforeWindow;
        state.counters["map_layers_MB"] = double(layerBytes) / (1024 * 1024);
    }
}
BENCHMARK(BM_MemoryAfterTwentySelections)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
