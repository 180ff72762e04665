#include <gtest/gtest.h>

#include <thread>

#include "platform/core/EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"

namespace holdout {
namespace {

using MainThreadTest = testing::EngineFixture;

TEST_F(MainThreadTest, OnlyTheThreadThatCreatedTheEngineIsMain) {
    EXPECT_TRUE(MainThread::IsCurrent());
    bool elsewhere = true;
    std::thread([&] { elsewhere = MainThread::IsCurrent(); }).join();
    EXPECT_FALSE(elsewhere);
}

// Builds with asserts stop a log line or a frame step from another thread; others let it run.
TEST_F(MainThreadTest, LogAndStepFromAnotherThreadAreCaught) {
#ifdef HOLDOUT_TEST_EMULATOR
    GTEST_FLAG_SET(death_test_style, "fast");  // the emulator cannot follow the re-exec of "threadsafe"
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
    EXPECT_DEBUG_DEATH(std::thread([] { Log::Info("from a worker"); }).join(), "main thread");
    EXPECT_DEBUG_DEATH(std::thread([this] { Frame(); }).join(), "thread that created it");
}

}  // namespace
}  // namespace holdout
