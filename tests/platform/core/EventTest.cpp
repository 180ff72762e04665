#include <gtest/gtest.h>

#include <string>

#include "platform/core/Event.h"

namespace holdout {
namespace {

// A list that watched the same object twice stops one watch at a time, its earliest first, and
// leaves other owners' handlers alone.
TEST(Event, RemoveFirstOfTakesTheOwnersEarliestHandlerOnly) {
    Event<int> event;
    std::string calls;
    int a = 0, b = 0;
    event.Add([&](int) { calls += "a1"; }, &a);
    event.Add([&](int) { calls += "b"; }, &b);
    event.Add([&](int) { calls += "a2"; }, &a);
    event.RemoveFirstOf(&a);
    event(0);
    EXPECT_EQ(calls, "ba2");
    event.RemoveFirstOf(&a);
    event.RemoveFirstOf(&a);  // none left: nothing happens
    calls.clear();
    event(0);
    EXPECT_EQ(calls, "b");
}

}  // namespace
}  // namespace holdout
