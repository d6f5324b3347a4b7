/*
 * Tests the single-instance guard by starting the helper program named by INSTANCE_PROBE on a
 * temporary runtime folder and reading what it prints. It prints "running" once it holds the guard
 * and "raise" when another start asks it to come forward. Probe owns one such process and kills it
 * when it goes out of scope. The cases cover a second start handing over to the first, a lock left
 * behind by a killed process, a leftover socket file with no lock, and a folder that cannot be
 * used.
 */
#include "ui/single_instance.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Probe {
    QProcess process;

    explicit Probe(const QString& runtimeFolder)
    {
        process.start(QStringLiteral(INSTANCE_PROBE), {runtimeFolder});
        process.waitForStarted(5000);
    }
    ~Probe()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    // Only the next whole line is compared, so an unexpected line gives false at once.
    // waitForReadyRead(50) keeps the loop from spinning until the timeout.
    bool says(const QByteArray& line, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (process.canReadLine())
                return process.readLine().trimmed() == line;
            process.waitForReadyRead(50);
        }
        return false;
    }
};

TEST(SingleInstance, SecondStartRaisesTheFirstAndEndsAtOnce)
{
    QTemporaryDir runtime;
    Probe first(runtime.path());
    ASSERT_TRUE(first.says("running"));

    QElapsedTimer clock;
    clock.start();
    Probe second(runtime.path());
    ASSERT_TRUE(second.process.waitForFinished(2000));
    // Under a second shows that the second start hands over and quits straight away, well inside
    // the two seconds allowed by the wait above.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    // The second start must print nothing: no "running", since it never took the guard.
    EXPECT_TRUE(second.process.readAll().isEmpty());
    EXPECT_TRUE(first.says("raise"));
}

TEST(SingleInstance, LockOfAKilledInstanceIsTakenOver)
{
    QTemporaryDir runtime;
    {
        Probe crashed(runtime.path());
        ASSERT_TRUE(crashed.says("running"));
        crashed.process.kill(); // SIGKILL: lock file and socket stay behind
        crashed.process.waitForFinished(5000);
    }
    ASSERT_TRUE(QFile::exists(runtime.filePath("unacopiadeMutex.lock")));
    Probe next(runtime.path());
    ASSERT_TRUE(next.says("running"));
    // Asking through the socket path checks that the new instance serves requests, not only that
    // it started.
    EXPECT_TRUE(SingleInstance::requestRaise(runtime.filePath("unacopiadeMutex"), 2000));
    EXPECT_TRUE(next.says("raise"));
}

TEST(SingleInstance, StaleSocketWithoutALockDoesNotStopAStart)
{
    QTemporaryDir runtime;
    QFile stale(runtime.filePath("unacopiadeMutex"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    Probe first(runtime.path());
    EXPECT_TRUE(first.says("running"));
}

TEST(SingleInstance, UnusableRuntimeFolderRunsUnguarded)
{
    SingleInstance instance(QStringLiteral("/proc/ruvel-cannot-be-here"));
    EXPECT_TRUE(instance.acquire());
    // With no usable folder, acquire still answers true so the program runs.
    instance.listen(); // nothing to serve without the lock; must not fail
}

} // namespace
