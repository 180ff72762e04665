/*
 * Turns the JSON text of an animator into a read-only controller. States are read before the start
 * and the transitions, because those name states and are stored as indexes into the state list.
 * Problems gather in the error list while reading goes on with fallback indexes, so one pass can
 * report several of them, and the controller is handed out only if the reader is still ok at the
 * end.
 */
#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "platform/templates/DataFile.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

using Transition = AnimatorController::Transition;

std::optional<std::size_t> ReadState(FieldReader& fields, std::string_view key, const AnimatorController& c,
                                     bool anyAllowed) {
    std::string name;
    if (!fields.Require(key, name)) return std::nullopt;
    // The marker is the largest std::size_t, so it cannot be mistaken for the index of a real
    // state.
    if (anyAllowed && name == "*") return AnimatorController::kAnyState;
    std::optional<std::size_t> state = c.FindState(name);
    if (!state) fields.Fail(key, "no state named '" + name + "'");
    return state;
}

// Exactly one of "trigger", "bool" (with "value", true unless given) or "atEnd": true.
void ReadCondition(FieldReader& fields, Transition& t) {
    // Each member that is present adds 1, so a record with both trigger and atEnd counts 2 and is
    // refused, as is one with none.
    int conditions = fields.Has("trigger") + fields.Has("bool") + fields.Has("atEnd");
    if (conditions != 1) {
        fields.Fail("", "needs exactly one of trigger, bool or atEnd");
        fields.SkipAll();
        return;
    }
    if (fields.Read("trigger", t.parameter)) {
        t.when = Transition::When::Trigger;
    } else if (fields.Read("bool", t.parameter)) {
        t.when = Transition::When::Bool;
        fields.Read("value", t.value);
    } else {
        bool atEnd = false;
        fields.Read("atEnd", atEnd);
        if (!atEnd) fields.Fail("atEnd", "must be true when given");
        t.when = Transition::When::AtEnd;
    }
}

}  // namespace

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return i;
    return std::nullopt;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& file,
                                                                    std::vector<DataError>& errors) {
    std::shared_ptr<const nlohmann::json> document = ParseDataObject(text, file, errors);
    if (!document) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    FieldReader fields(*document, file, "", errors);
    fields.ReadRecords("states", [&](FieldReader& s) {
        controller->states_.push_back(AnimationClip::Read(s));
        // FindState returns the first match, which for a new name is the state just added. With
        // Idle, Open and Idle the third lookup gives 0 instead of 2, and the duplicate is refused.
        if (controller->FindState(controller->states_.back().name) != controller->states_.size() - 1)
            s.Fail("name", "another state has this name");
    });
    if (controller->states_.empty()) fields.Fail("states", "needs at least one state");
    // Without a start member the first state is used. A bad name also yields 0 here, but the
    // recorded failure keeps the controller from being returned.
    if (fields.Has("start")) controller->start_ = ReadState(fields, "start", *controller, false).value_or(0);
    fields.ReadRecords("transitions", [&](FieldReader& t) {
        Transition transition;
        transition.from = ReadState(t, "from", *controller, true).value_or(kAnyState);
        transition.to = ReadState(t, "to", *controller, false).value_or(0);
        ReadCondition(t, transition);
        // Animator accepts only names registered here, so a trigger or bool that no transition
        // uses is warned about when it is set.
        if (transition.when != Transition::When::AtEnd) controller->parameters_.insert(transition.parameter);
        controller->transitions_.push_back(std::move(transition));
    });
    // This has to follow the reads above: whatever is still unread by now is a member nobody
    // knows, such as a misspelled one.
    fields.RejectUnread();
    if (!fields.ok()) return nullptr;
    return controller;
}

}  // namespace holdout
