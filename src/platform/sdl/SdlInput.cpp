/*
 * Sorts SDL events by type and passes them to the event system as pointer, text and key calls.
 * Mouse and finger positions are both turned to y-up screen points, using the screen size at the
 * time of the event. Each finger keeps one small pointer index from its first event to its lift.
 * Text input is switched separately, by comparing the selected object with the last state set, so
 * it belongs after the events have been handled.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/EventSystem.h"
#include "platform/input/HandlerLookup.h"
#include "platform/render/Screen.h"

namespace holdout {
namespace {

// False means the key is not passed on, even if key has been set.
bool ToKey(SDL_Keycode code, bool ctrl, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Back; return true;
        case SDLK_BACKSPACE: key = Key::Backspace; return true;
        case SDLK_DELETE: key = Key::Delete; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_HOME: key = Key::Home; return true;
        case SDLK_END: key = Key::End; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Enter; return true;
        // A plain A is refused here; as a letter it arrives through SDL_TEXTINPUT instead.
        case SDLK_a: key = Key::SelectAll; return ctrl;
        default: return false;
    }
}

}  // namespace

float SdlInput::ScreenY(float windowY) const { return static_cast<float>(Screen::height()) - windowY; }

// Gives a known finger its index, or a new one the lowest free: with 0 and 1 down, lifting 0 makes
// the next finger 0 again while the other stays 1.
int SdlInput::FingerPointer(std::int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    int id = 0;  // the lowest index no finger holds
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

void SdlInput::Handle(const SDL_Event& e) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL marks mouse events it makes from touches with this id; they are skipped because
            // the finger cases already report the touch.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                events_.PointerDown(kMousePointer, {float(e.button.x), ScreenY(float(e.button.y))});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                events_.PointerUp(kMousePointer, {float(e.button.x), ScreenY(float(e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                events_.PointerMove(kMousePointer, {float(e.motion.x), ScreenY(float(e.motion.y))});
            break;
        case SDL_FINGERDOWN:
            // Finger positions are fractions of the window measured from the top, so y 0.25 on a
            // screen 800 high becomes 0.75 * 800 = 600.
            events_.PointerDown(FingerPointer(e.tfinger.fingerId), {e.tfinger.x * w, (1 - e.tfinger.y) * h});
            break;
        case SDL_FINGERMOTION:
            events_.PointerMove(FingerPointer(e.tfinger.fingerId), {e.tfinger.x * w, (1 - e.tfinger.y) * h});
            break;
        case SDL_FINGERUP:
            // Look up the index before erasing it: the other way round, the lookup would enter the
            // lifted finger again and keep its index taken.
            events_.PointerUp(FingerPointer(e.tfinger.fingerId), {e.tfinger.x * w, (1 - e.tfinger.y) * h});
            fingers_.erase(e.tfinger.fingerId);
            break;
        case SDL_TEXTINPUT:
            events_.TextInput(e.text.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(e);
            break;
        default:
            break;
    }
}

void SdlInput::HandleKey(const SDL_Event& e) {
    Key key;
    bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
    // Holding Escape gives one Back; other keys, such as Backspace and the arrows, do repeat.
    if (e.key.repeat && e.key.keysym.sym == SDLK_ESCAPE) return;
    if (ToKey(e.key.keysym.sym, ctrl, key)) events_.KeyDown(key, (e.key.keysym.mod & KMOD_SHIFT) != 0);
}

void SdlInput::UpdateTextInput() {
    bool wanted = FindHandler<TextInputHandler>(events_.selected()) != nullptr;
    // SDL is called only when the need changes, not on every pass.
    if (wanted == textInputOn_) return;
    textInputOn_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace holdout
