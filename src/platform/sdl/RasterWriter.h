#pragma once
// Writes sprite rasters to their files on a thread of its own, so that a frame that rasterises a
// sprite does not wait for the disk too. Whatever was handed over is written before the writer
// goes.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/RasterFile.h"

namespace holdout {

class RasterWriter {
public:
    RasterWriter();
    RasterWriter(const RasterWriter&) = delete;
    RasterWriter& operator=(const RasterWriter&) = delete;
    ~RasterWriter();

    void Write(std::filesystem::path path, RasterKey key, Raster raster);
    // Why a raster handed over since the last call was not written; "" when all were.
    std::string TakeError();

private:
    struct Job {
        std::filesystem::path path;
        RasterKey key;
        Raster raster;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::string error_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is made
};

}  // namespace holdout
