/*
 * Tests TRapido's hand-off. The load must run from the event loop only after the constructing code
 * returns. A separate probe process quits while a hand-off still waits, and must end normally with
 * exit code 0, printing only "ended".
 */
#include "selection/acelerar.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(TRapido, LoadRunsFromTheEventLoopAfterTheStarterReturns)
{
    QStringList order;
    auto* handOff = new TRapido([&] { order << "load"; });
    QSignalSpy finished(handOff, &QThread::finished);
    QThread::msleep(50); // however long the starter takes, the load waits for the event loop
    order << "starter returned";
    QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"starter returned", "load"}), 5000);
    // The thread may finish before the check, so either one recorded signal or a wait of up to 5 s
    // is accepted.
    EXPECT_TRUE(finished.count() == 1 || finished.wait(5000));
}

TEST(TRapido, QuittingWhileAHandOffWaitsEndsCleanly)
{
    QProcess probe;
    probe.start(QStringLiteral(RAPIDO_QUIT_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(5000)) << "the process hung";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(probe.readAllStandardOutput(), "ended\n");
}

} // namespace
