// Starts the real program headless, waits until its window serves requests,
// then ends it the way a desktop session does.
#include "ui/single_instance.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace {

TEST(Startup, ProgramShowsItsWindowAndClosesCleanly)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing XDG_RUNTIME_DIR at the temporary folder keeps the program away from any other
    // running copy and puts its socket where the test looks for it.
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess ruvel;
    ruvel.setProcessEnvironment(environment);
    ruvel.setProcessChannelMode(QProcess::ForwardedChannels);
    ruvel.start(QStringLiteral(RUVEL_EXECUTABLE), {});
    ASSERT_TRUE(ruvel.waitForStarted(5000));

    const QString socket = runtime.filePath("unacopiadeMutex");
    QElapsedTimer clock;
    clock.start();
    bool answered = false;
    // Polls until the window answers a raise request, a minute passes or the program exits. A
    // refused request waits 100 ms before the next.
    while (!answered && clock.elapsed() < 60000 && ruvel.state() == QProcess::Running) {
        answered = SingleInstance::requestRaise(socket, 500);
        if (!answered)
            QThread::msleep(100);
    }
    ASSERT_TRUE(answered) << "the window never answered";

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(RUVEL_EXECUTABLE), {});
    // A second start with the same environment must find the first copy and end with code 0.
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);

    ::kill(ruvel.processId(), SIGTERM);
    // A normal exit with code 0 after SIGTERM shows the program handled the signal and did not die
    // from it.
    ASSERT_TRUE(ruvel.waitForFinished(20000));
    EXPECT_EQ(ruvel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ruvel.exitCode(), 0);
}

} // namespace
