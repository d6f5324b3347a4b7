/*
 * Checks waitUntil. A condition that never holds gives false no sooner than its timeout and well
 * before ten times it. A flag set by a QTimer is seen, so events are processed while it waits.
 */
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

TEST(WaitUntil, AConditionThatNeverHoldsGivesFalseAfterItsTimeout)
{
    QElapsedTimer clock;
    clock.start();
    const bool held = waitUntil([] { return false; }, 300);
    const qint64 waited = clock.elapsed();
    EXPECT_FALSE(held);
    EXPECT_GE(waited, 300);
    EXPECT_LT(waited, 3000) << "the wait must end at its timeout";
}

TEST(WaitUntil, AConditionThatTheEventLoopMakesTrueGivesTrue)
{
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    EXPECT_TRUE(waitUntil([&] { return fired; }, 5000)) << "the event loop must run while waiting";
}
