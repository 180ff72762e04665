/*
 * Passes rasters through a queue to one worker thread, which writes them in the order they came.
 * The mutex guards the queue, the stop flag and the error text. Destruction blocks until the queue
 * is empty.
 */
#include "platform/sdl/RasterWriter.h"

#include <utility>

namespace holdout {

RasterWriter::RasterWriter() : thread_([this] { Run(); }) {}

RasterWriter::~RasterWriter() {
    {
        // Without the lock the worker could test its condition, miss the flag and sleep through
        // the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RasterWriter::Write(std::filesystem::path path, RasterKey key, Raster raster) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), key, std::move(raster)});
    }
    wake_.notify_one();
}

std::string RasterWriter::TakeError() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, std::string());
}

void RasterWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and all written
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released during the disk write, so Write and TakeError need not wait for it.
        lock.unlock();
        std::string error = WriteRaster(job.path, job.key, job.raster);
        lock.lock();
        // The first failure stays until TakeError collects it; later ones are dropped meanwhile.
        if (!error.empty() && error_.empty()) error_ = std::move(error);
    }
}

}  // namespace holdout
