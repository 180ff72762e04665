#pragma once
// The states of an animator and the ways between them, read from a data file
// (assets/animations/<name>.json). Each state plays one clip. A transition leaves its state (or
// any state, "*") when its one condition holds: a trigger was set (and is used up), a bool has
// the given value, or the clip has reached its end.
//
//   { "start": "Open",
//     "states": [ { "name": "Open" }, { "name": "Closing", "tracks": [...] }, ... ],
//     "transitions": [ { "from": "*", "to": "Closing", "trigger": "In" },
//                      { "from": "Shooting", "to": "Idle", "bool": "Shot", "value": false },
//                      { "from": "Closing", "to": "Closed", "atEnd": true } ] }

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/templates/DataError.h"

namespace holdout {

class AnimatorController {
public:
    static constexpr std::size_t kAnyState = static_cast<std::size_t>(-1);

    struct Transition {
        enum class When { Trigger, Bool, AtEnd };
        std::size_t from = kAnyState;
        std::size_t to = 0;
        When when = When::AtEnd;
        std::string parameter;  // the trigger or bool
        bool value = true;      // the bool's value that opens the way
    };

    // Nothing (and the problems in `errors`) when the text is not a good controller.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& file,
                                                           std::vector<DataError>& errors);

    const std::vector<AnimationClip>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    std::size_t startState() const { return start_; }
    std::optional<std::size_t> FindState(std::string_view name) const;
    // Triggers and bools that some transition looks at.
    bool HasParameter(std::string_view name) const { return parameters_.contains(name); }

private:
    std::vector<AnimationClip> states_;
    std::vector<Transition> transitions_;
    std::size_t start_ = 0;
    std::set<std::string, std::less<>> parameters_;
};

}  // namespace holdout
