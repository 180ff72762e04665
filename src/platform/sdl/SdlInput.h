#pragma once
// Hands SDL's mouse, touch, text and key events to the event system, turning window
// coordinates (top-left origin) into screen points (bottom-left origin, y up).

#include <cstdint>
#include <map>

union SDL_Event;

namespace holdout {

class EventSystem;

class SdlInput {
public:
    explicit SdlInput(EventSystem& events) : events_(events) {}

    void Handle(const SDL_Event& event);
    // Asks for the on-screen keyboard and text events only while a field has the focus.
    void UpdateTextInput();

private:
    void HandleKey(const SDL_Event& event);
    int FingerPointer(std::int64_t finger);
    float ScreenY(float windowY) const;

    EventSystem& events_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id to our pointer id
    bool textInputOn_ = false;
};

}  // namespace holdout
