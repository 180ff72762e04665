#pragma once
// Plays pointer gestures, typing and the back key into the event system the way a finger and a
// keyboard would: at the screen centre of the named objects, through the same entry points as
// the window's input. Used by the script driver and by tests. Each call returns "" when it
// worked, else a message saying why the gesture could not reach its target.

#include <string>

#include "platform/core/Vec2.h"

namespace holdout {

class EventSystem;
class GameObject;

class InputDriver {
public:
    explicit InputDriver(EventSystem& events) : events_(events) {}

    std::string Click(GameObject& target);
    std::string Down(GameObject& target);
    std::string Up(GameObject& target);
    // Press on `from`, move to `to` in `steps` moves, release there.
    std::string Drag(GameObject& from, GameObject& to, int steps = 8);
    // Moves a held press onto `to` in `steps` moves, without releasing it.
    std::string Move(GameObject& to, int steps = 8);
    // Focuses the target by a click, then types `text` as text-input events.
    std::string Type(GameObject& target, const std::string& text);
    std::string Back();
    // The driver's verbs by name: "click", "down", "up", "move", "drag" (onto `dropOn`).
    std::string Pointer(const std::string& verb, GameObject& target, GameObject* dropOn);

private:
    // The target's screen centre when a press there reaches it; else an error in `error`.
    bool Aim(GameObject& target, Vec2& at, std::string& error) const;

    EventSystem& events_;
    Vec2 pressedAt_;  // where the held press is now
};

}  // namespace holdout
