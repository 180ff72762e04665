#pragma once
// A named animation: tracks of keyframes and events at given times. A clip lasts `length`
// seconds (by default until its last key or event) and then holds its last pose, or starts over
// when it loops.

#include <string>
#include <vector>

#include "platform/anim/AnimationTrack.h"

namespace holdout {

class FieldReader;

struct AnimationClip {
    static constexpr float kMinLoopLength = 0.01f;  // seconds

    struct Marker {
        float time = 0;
        std::string name;  // the animator calls the handlers registered under this name
    };

    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Marker> events;  // in time order

    // {"name": "Closing", "length": 1, "loop": false, "tracks": [...], "events": [{"time": 1, "name": "Closed"}]}
    static AnimationClip Read(FieldReader& fields);
};

}  // namespace holdout
