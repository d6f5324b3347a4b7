#pragma once

#include "ui/main_window.h"
#include "tests/support/fake_platform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <memory>

// The main window on the bundled sample data, shown at 1200 x 900 with no network or browser;
// null (and the benchmark skipped) when the sample data has not been built.
inline std::unique_ptr<MainWindow> openBenchWindow(benchmark::State& state)
{
    const QString folder = QStringLiteral(RUVEL_BIN_DIR);
    if (!QDir(folder + QStringLiteral("/bases")).exists()) {
        state.SkipWithError("no sample data: build the sample_data target first");
        return nullptr;
    }
    auto window = std::make_unique<MainWindow>(fakePlatform());
    window->setProgramFolder(folder);
    window->resize(1200, 900);
    window->show();
    QApplication::processEvents();
    return window;
}
