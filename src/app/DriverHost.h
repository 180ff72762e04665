#pragma once
// The script verbs of a run: pointer gestures, typing and the back key through the event system,
// dumps, and screenshots when the run has a window.

#include "app/ScriptRunner.h"
#include "platform/ui/InputDriver.h"

namespace holdout {

class GameWindow;

class DriverHost final : public ScriptHost {
public:
    DriverHost(EventSystem& events, GameWindow* window) : input_(events), window_(window) {}
    // The window opened after a fast-forward.
    void UseWindow(GameWindow* window) { window_ = window; }

    std::string Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) override;
    std::string Type(GameObject& target, const std::string& text) override;
    std::string Back() override;
    std::string Dump(const std::string& path) override;
    std::string Screenshot(const std::string& path) override;
    std::string Page(const std::string& script) override;

private:
    InputDriver input_;
    GameWindow* window_;  // null in headless runs
};

}  // namespace holdout
