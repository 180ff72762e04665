#pragma once
// One animated property of one object in a clip: keyframes in time order, eased between keys
// (the ease on a key shapes the way to the next one). Active is a switch and steps from key to
// key; alpha keeps its value in x.

#include <string>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/tween/Ease.h"

namespace holdout {

class FieldReader;

struct Keyframe {
    float time = 0;  // seconds from the clip's start
    Vec2 value;
    Ease ease = Ease::Linear;
};

struct AnimationTrack {
    enum class Channel { LocalPosition, AnchoredPosition, Scale, Alpha, Active };

    std::string path;  // child path from the animator's object; empty for the object itself
    Channel channel = Channel::LocalPosition;
    std::vector<Keyframe> keys;

    Vec2 Sample(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    // {"path": "Left", "property": "anchoredPosition", "keys": [{"time": 0, "value": [0, 0], "ease": "outBack"}]}
    static AnimationTrack Read(FieldReader& fields);
};

}  // namespace holdout
