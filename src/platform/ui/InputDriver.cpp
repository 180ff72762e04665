/*
 * Turns a gesture on a game object into event-system calls at one screen point. Aim resolves the
 * object to a point and raycasts there, and a press is sent only when it succeeds. The event
 * system holds the press itself, while pressedAt_ remembers where Down or Move left it, so that
 * the next Move can start from there. Down must therefore come before Move and Up.
 */
#include "platform/ui/InputDriver.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScreenPoint.h"

namespace holdout {
namespace {

// The driver is the mouse: game code that asks about "the pointer" sees its presses.
constexpr PointerId kDriverPointer = kMousePointer;

std::string Where(Vec2 p) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", p.x, p.y);
    return buffer;
}

}  // namespace

// `at` is written before the bounds and raycast checks, so callers may use it only when this
// returns true.
bool InputDriver::Aim(GameObject& target, Vec2& at, std::string& error) const {
    if (!target.activeInHierarchy()) {
        error = "'" + target.name() + "' is not active";
        return false;
    }
    std::optional<Vec2> centre = ScreenCentreOf(target);
    if (!centre) {
        error = "'" + target.name() + "' has no place on screen (no camera)";
        return false;
    }
    at = *centre;
    if (at.x < 0 || at.y < 0 || at.x > Screen::width() || at.y > Screen::height()) {
        error = "'" + target.name() + "' is off screen at " + Where(at);
        return false;
    }
    GameObject* hit = events_.Raycast(at);
    if (!hit) {
        error = "nothing that takes the pointer lies under '" + target.name() + "' at " + Where(at);
        return false;
    }
    // A hit on a relative still counts: a press on a button may land on its label child, and a
    // press on a label may land on the button around it. An unrelated object in front is reported
    // as cover.
    if (!hit->transform().IsChildOf(target.transform()) && !target.transform().IsChildOf(hit->transform())) {
        error = "'" + target.name() + "' is covered by '" + hit->name() + "' at " + Where(at);
        return false;
    }
    return true;
}

std::string InputDriver::Down(GameObject& target) {
    Vec2 at;
    std::string error;
    if (!Aim(target, at, error)) return error;
    events_.PointerDown(kDriverPointer, at);
    pressedAt_ = at;
    return "";
}

std::string InputDriver::Move(GameObject& to, int steps) {
    if (!events_.IsPointerDown(kDriverPointer)) return "move '" + to.name() + "': no press to move";
    // The destination is not raycast, so something may lie over it; it only has to be active and
    // have a screen point.
    std::optional<Vec2> goal = ScreenCentreOf(to);
    if (!to.activeInHierarchy() || !goal) return "'" + to.name() + "' is not on screen";
    // Counting from 1 makes the last fraction exactly 1: with 8 steps the moves go 1/8, 2/8 and so
    // on, ending on the goal.
    for (int i = 1; i <= steps; ++i) events_.PointerMove(kDriverPointer, Vec2::Lerp(pressedAt_, *goal, float(i) / steps));
    pressedAt_ = *goal;
    return "";
}

std::string InputDriver::Up(GameObject& target) {
    Vec2 at;
    std::string error;
    // When the aim fails, no release is sent and the press stays held.
    if (!Aim(target, at, error)) return error;
    if (!events_.IsPointerDown(kDriverPointer)) return "up '" + target.name() + "': no press to release";
    events_.PointerUp(kDriverPointer, at);
    return "";
}

std::string InputDriver::Click(GameObject& target) {
    std::string error = Down(target);
    return error.empty() ? Up(target) : error;
}

std::string InputDriver::Drag(GameObject& from, GameObject& to, int steps) {
    Vec2 start, end;
    std::string error;
    if (!Aim(from, start, error)) return error;
    // Both ends are checked before the press goes out, so a refused drag leaves no pointer held
    // down.
    std::optional<Vec2> goal = ScreenCentreOf(to);
    if (!to.activeInHierarchy() || !goal) return "'" + to.name() + "' is not on screen";
    end = *goal;
    events_.PointerDown(kDriverPointer, start);
    for (int i = 1; i <= steps; ++i) events_.PointerMove(kDriverPointer, Vec2::Lerp(start, end, float(i) / steps));
    events_.PointerUp(kDriverPointer, end);
    return "";
}

std::string InputDriver::Type(GameObject& target, const std::string& text) {
    if (std::string error = Click(target); !error.empty()) return error;
    events_.TextInput(text);
    return "";
}

std::string InputDriver::Back() {
    events_.KeyDown(Key::Back);
    return "";
}

std::string InputDriver::Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) {
    if (verb == "click") return Click(target);
    if (verb == "down") return Down(target);
    if (verb == "up") return Up(target);
    if (verb == "move") return Move(target);
    if (verb == "drag") return dropOn ? Drag(target, *dropOn) : "drag needs a target to drop on";
    return "unknown pointer verb '" + verb + "'";
}

}  // namespace holdout
