// The level save's reader: any bytes are a snapshot that writes back as the same text, or a refusal.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "resume/SnapshotText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    holdout::SnapshotRead read = holdout::ReadSnapshot(holdout::fuzz::Text(data, size));
    if (read.snapshot.has_value() == !read.error.empty()) std::abort();
    if (read.snapshot) {
        holdout::SnapshotRead again = holdout::ReadSnapshot(holdout::WriteSnapshot(*read.snapshot));
        if (!again.snapshot || holdout::WriteSnapshot(*again.snapshot) != holdout::WriteSnapshot(*read.snapshot)) std::abort();
    }
    return 0;
}
