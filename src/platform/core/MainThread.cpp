/*
 * Holds the claimed thread's id in one atomic, where the default id means unclaimed; relaxed order
 * is enough, as it publishes no other data.
 */
#include "platform/core/MainThread.h"

#include <atomic>
#include <thread>

namespace holdout {
namespace {

std::atomic<std::thread::id> claimed{};

}  // namespace

void MainThread::Claim() { claimed.store(std::this_thread::get_id(), std::memory_order_relaxed); }

bool MainThread::IsCurrent() {
    std::thread::id main = claimed.load(std::memory_order_relaxed);
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

}  // namespace holdout
