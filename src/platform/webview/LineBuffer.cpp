/*
 * Joins pieces of a stream into whole lines, keeping an unfinished one in partial_ for the next
 * Add.
 */
#include "platform/webview/LineBuffer.h"

namespace holdout {

std::vector<std::string> LineBuffer::Add(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view piece = bytes.substr(0, end);
        // With a limit of 5, "abc" and then "def\n" make 6: the line is dropped and counted once.
        if (!skipping_ && partial_.size() + piece.size() > maxLine_) {
            skipping_ = true;
            partial_.clear();
            ++dropped_;
        }
        if (!skipping_) partial_.append(piece);
        if (end == std::string_view::npos) break;
        if (!skipping_) lines.push_back(std::move(partial_));
        partial_.clear();
        skipping_ = false;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace holdout
