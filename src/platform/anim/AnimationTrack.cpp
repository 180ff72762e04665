/*
 * Reads one animated property with its keyframes and computes its value at a given time. Read
 * settles the channel first, since the channel decides what shape each key's value must have, and
 * then appends the keys, checking their time order. Sample relies on that order for its binary
 * search and holds the first or last value outside the keyed range.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>
#include <utility>

#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

using Channel = AnimationTrack::Channel;

constexpr std::pair<const char*, Channel> kChannels[] = {
    {"localPosition", Channel::LocalPosition}, {"anchoredPosition", Channel::AnchoredPosition},
    {"scale", Channel::Scale}, {"alpha", Channel::Alpha}, {"active", Channel::Active}};

bool ReadChannel(FieldReader& fields, Channel& out) {
    std::string name;
    if (!fields.Require("property", name)) return false;
    for (const auto& [text, channel] : kChannels)
        if (name == text) {
            out = channel;
            return true;
        }
    fields.Fail("property", "must be localPosition, anchoredPosition, scale, alpha or active, not '" + name + "'");
    return false;
}

// The value member is [x, y] for positions and scale, a number for alpha, true/false for active.
void ReadValue(FieldReader& key, Channel channel, Vec2& out) {
    if (channel == Channel::Alpha) {
        key.Require("value", out.x);
    } else if (channel == Channel::Active) {
        bool on = false;
        if (key.Require("value", on)) out.x = on ? 1.0f : 0.0f;
    } else {
        key.Require("value", out);
    }
}

void ReadKey(FieldReader& key, Channel channel, std::vector<Keyframe>& keys) {
    Keyframe frame;
    key.Require("time", frame.time);
    ReadValue(key, channel, frame.value);
    std::string ease;
    if (key.Read("ease", ease)) {
        if (auto parsed = ParseEase(ease)) {
            frame.ease = *parsed;
        } else {
            key.Fail("ease", "must be linear, inBack, outBack or inOutBack, not '" + ease + "'");
        }
    }
    // Equal times pass on purpose of the comparison, so two keys at one moment make the value jump
    // there.
    if (!keys.empty() && frame.time < keys.back().time) key.Fail("time", "keys must be in time order");
    keys.push_back(frame);
}

}  // namespace

Vec2 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // Written so that NaN lands here: it must never reach the search below, which would then
    // step past the last key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Keys at 0, 1, 1 and 2 sampled at 1 give the key at 2 as next, so a is the later of the two
    // at 1. The early returns above guarantee that both neighbours exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // A switch holds the earlier key's value until the next key's time; blending 1 towards 0 would
    // give fractions, which the animator would treat as on.
    if (channel == Channel::Active) return a.value;
    float span = b.time - a.time;
    float progress = span > 0 ? (time - a.time) / span : 1.0f;
    return Vec2::Lerp(a.value, b.value, Evaluate(a.ease, progress));
}

AnimationTrack AnimationTrack::Read(FieldReader& fields) {
    AnimationTrack track;
    fields.Read("path", track.path);
    bool known = ReadChannel(fields, track.channel);
    if (!known) {
        // The channel decides how a value is read, so without one the keys cannot be read at all.
        fields.Skip("keys");
        return track;
    }
    fields.ReadRecords("keys", [&track](FieldReader& key) { ReadKey(key, track.channel, track.keys); });
    if (track.keys.empty()) fields.Fail("keys", "needs at least one key");
    return track;
}

}  // namespace holdout
