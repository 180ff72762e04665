/*
 * Measures by probing: starting at the object's centre it goes one pixel at a time left, right,
 * down and up, with a raycast at each step, until a tap misses the object or the limit is reached.
 */
#include "platform/ui/TapSpan.h"

#include "platform/core/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScreenPoint.h"

namespace holdout {
namespace {

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}

bool Reaches(const EventSystem& events, const GameObject& object, Vec2 at) {
    if (!OnScreen(at)) return false;
    // The hit may be a child, so this climbs from it through the parents until it meets the object
    // or runs out of them.
    for (const GameObject* o = events.Raycast(at); o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o == &object) return true;
    return false;
}

// Pixels from `centre` along `step` that still reach the object.
float Run(const EventSystem& events, const GameObject& object, Vec2 centre, Vec2 step, float limit) {
    float reached = 0;
    while (reached < limit && Reaches(events, object, centre + step * (reached + 1))) ++reached;
    return reached;
}

}  // namespace

std::optional<Vec2> TapSpan(const EventSystem& events, const GameObject& object, float limit) {
    std::optional<Vec2> centre = ScreenCentreOf(object);
    if (!centre || !Reaches(events, object, *centre)) return std::nullopt;
    // The 1 is the centre pixel, which neither run counts: 30 to the left and 29 to the right make
    // 60.
    float width = Run(events, object, *centre, {-1, 0}, limit) + 1 + Run(events, object, *centre, {1, 0}, limit);
    float height = Run(events, object, *centre, {0, -1}, limit) + 1 + Run(events, object, *centre, {0, 1}, limit);
    return Vec2{width, height};
}

}  // namespace holdout
