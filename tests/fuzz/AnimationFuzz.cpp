// The animation reader, and sampling whatever it accepts at times a broken clock could give.
#include <cstdlib>
#include <limits>

#include "fuzz/FuzzInput.h"
#include "platform/anim/AnimatorController.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

// A controller that comes back together with errors is a failure, since the reader must either
// accept or refuse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<holdout::DataError> errors;
    auto controller = holdout::AnimatorController::Parse(holdout::fuzz::Text(data, size), "fuzz.json", errors);
    if (!controller) return 0;
    if (!errors.empty()) std::abort();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Samples before the start, inside, at the end and far past it, then at NaN and both
    // infinities. The results are dropped: the check is that no sample crashes.
    for (const holdout::AnimationClip& clip : controller->states())
        for (const holdout::AnimationTrack& track : clip.tracks)
            for (float t : {-1.0f, 0.0f, clip.length * 0.5f, clip.length, 1e30f, kNaN, kInf, -kInf}) (void)track.Sample(t);
    return 0;
}
