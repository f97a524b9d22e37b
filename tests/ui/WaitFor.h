#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <chrono>
#include <string>

namespace kansu::test {

// Lets the window's events run until `condition` holds, for at most `timeout`; whether it
// held, with the condition named when it did not. Used under ASSERT_TRUE, so that a wait that
// runs out fails the test there and then: a GoogleTest body must never wait through QTest's
// own macros, which on failure only return from the function and leave the test passing.
template <typename Condition>
[[nodiscard]] testing::AssertionResult WaitFor(const char* what, Condition condition,
                                               std::chrono::milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  while (!condition()) {
    if (deadline.hasExpired()) {
      return testing::AssertionFailure()
             << "still not " << what << " after " << timeout.count() << " ms";
    }
    QTest::qWait(5);  // events run meanwhile; the condition is looked at again
  }
  return testing::AssertionSuccess();
}

}  // namespace kansu::test

// ASSERT_TRUE(WAIT_FOR(form.State().px == 301)) fails naming "form.State().px == 301".
#define WAIT_FOR(condition) \
  ::kansu::test::WaitFor(#condition, [&] { return static_cast<bool>(condition); }, \
                         std::chrono::seconds(20))
