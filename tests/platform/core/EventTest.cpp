#include <gtest/gtest.h>

#include <string>

#include "platform/core/Event.h"
#include "platform/core/EngineFixture.h"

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

// Handlers added to another object's event with [this] must not run once their owner is gone,
// and must not pile up there either.
struct EventOwner : testing::EngineFixture {};
struct Listener final : Component {};

TEST_F(EventOwner, HandlerOfADestroyedOwnerIsSkippedAndDropped) {
    Event<> clicked;
    std::string calls;
    Listener& listener = scene->CreateObject("Listener").AddComponent<Listener>();
    clicked.Add([&] { calls += "owned "; }, Ref<Listener>(listener));
    Event<>::Id plain = clicked.Add([&] { calls += "plain "; });
    clicked();
    EXPECT_EQ(calls, "owned plain ");

    Destroy(listener.gameObject());
    Frame();
    calls.clear();
    clicked();
    EXPECT_EQ(calls, "plain ");
    clicked.Remove(plain);
    EXPECT_TRUE(clicked.Empty()) << "the orphan was dropped";
}

TEST_F(EventOwner, AnOwnedHandlerIsNamedByItsOwnerForRemoveFirstOf) {
    Event<> clicked;
    Listener& listener = scene->CreateObject("Listener").AddComponent<Listener>();
    clicked.Add([] {}, Ref<Listener>(listener));
    clicked.RemoveFirstOf(&listener);
    EXPECT_TRUE(clicked.Empty());
}

}  // namespace
}  // namespace holdout
