#pragma once
// Cuts a byte stream into lines ("\n" ends one). A line longer than the limit is dropped, up to
// its end, and counted, so that a runaway writer cannot grow the buffer without bound.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class LineBuffer {
public:
    explicit LineBuffer(std::size_t maxLine = 64 << 20) : maxLine_(maxLine) {}

    // The lines that `bytes` completes, without their "\n".
    std::vector<std::string> Add(std::string_view bytes);
    // How many lines were dropped for their length so far.
    int dropped() const { return dropped_; }

private:
    std::size_t maxLine_;
    std::string partial_;
    bool skipping_ = false;  // inside a line too long to keep
    int dropped_ = 0;
};

}  // namespace holdout
