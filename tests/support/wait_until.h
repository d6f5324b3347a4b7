#pragma once

#include <QTest>

#include <utility>

// Runs the event loop until the condition holds or the timeout passes, and says whether it held.
// Use it as ASSERT_TRUE(waitUntil(...)): Qt Test's wait macros end in a bare return outside a
// Qt Test run, so a timeout there would pass the GoogleTest test and skip its later checks.
template <typename Condition>
[[nodiscard]] bool waitUntil(Condition&& condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(std::forward<Condition>(condition), timeoutMs);
}
