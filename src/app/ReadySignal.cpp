/*
 * Sends its line at the first EndFrame, retrying a write that a signal interrupted, then closes
 * the descriptor; the -1 left in its place makes later frames return at once.
 */
#include "app/ReadySignal.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace holdout {

void ReadySignal::EndFrame() {
    if (fd_ < 0) return;
    static constexpr char kLine[] = "ready\n";
    ssize_t written = 0;
    do {
        written = write(fd_, kLine, sizeof kLine - 1);
    } while (written < 0 && errno == EINTR);
    if (written < 0) Log::Warning("--ready-fd " + std::to_string(fd_) + ": not told: " + std::strerror(errno));
    close(fd_);
    fd_ = -1;
}

}  // namespace holdout
