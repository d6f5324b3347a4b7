// The main of the benchmarks that build windows: the browser engine's and window system's set-up
// as the program makes it, an application object, and Calibri's metric twin.
#include "ui/browser_engine_setup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    prepareBrowserEngine();
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
