// Time from starting the real program to its main window answering, less the
// splash pause. The window answers a raise request only from its event loop,
// which runs once the window has been shown.
#include "ui/single_instance.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace {

constexpr double kSplashPauseMs = 2000;

void BM_StartToWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess ruvel;
        ruvel.setProcessEnvironment(environment);
        ruvel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        ruvel.start(QStringLiteral(RUVEL_EXECUTABLE), {});
        ruvel.waitForStarted(5000);
        const QString socket = runtime.filePath("unacopiadeMutex");
        while (!SingleInstance::requestRaise(socket, 20)) {
            if (ruvel.state() != QProcess::Running || clock.elapsed() > 60000) {
                state.SkipWithError("the program did not start");
                return;
            }
            QThread::msleep(2);
        }
        const double elapsedMs = clock.nsecsElapsed() / 1e6;
        state.SetIterationTime((elapsedMs - kSplashPauseMs) / 1000.0);
        ::kill(ruvel.processId(), SIGTERM);
        ruvel.waitForFinished(20000);
    }
}
BENCHMARK(BM_StartToWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
