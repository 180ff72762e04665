/*
 * Builds a clip from a data record, collecting tracks and events first because the default length
 * and the checks on length and loop depend on the latest moment among them.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/templates/FieldReader.h"

namespace holdout {

AnimationClip AnimationClip::Read(FieldReader& fields) {
    AnimationClip clip;
    fields.Require("name", clip.name);
    fields.Read("loop", clip.loop);
    fields.ReadRecords("tracks", [&clip](FieldReader& t) { clip.tracks.push_back(AnimationTrack::Read(t)); });
    fields.ReadRecords("events", [&clip](FieldReader& e) {
        Marker marker;
        e.Require("time", marker.time);
        e.Require("name", marker.name);
        clip.events.push_back(std::move(marker));
    });
    // The stable sort keeps events with equal times in file order, which is also the order they
    // fire in, and puts the latest event at the back.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const Marker& a, const Marker& b) { return a.time < b.time; });
    float lastMoment = clip.events.empty() ? 0 : clip.events.back().time;
    for (const AnimationTrack& track : clip.tracks) lastMoment = std::max(lastMoment, track.endTime());
    clip.length = lastMoment;
    // Without a length in the data the value set above stands: a last key at 0.8 and a last event
    // at 1 give 1.
    if (fields.Read("length", clip.length) && clip.length < lastMoment)
        fields.Fail("length", "is shorter than the clip's last key or event");
    // Each frame replays the loop once per length that passed: a near-zero length would spin for ever.
    if (clip.loop && !(clip.length >= kMinLoopLength))
        fields.Fail("loop", "a looping clip needs a length above 0, at least 0.01 s");
    return clip;
}

}  // namespace holdout
