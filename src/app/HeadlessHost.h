/*
 * Lets a script act on a game without a window: input verbs share one driver built on the caller's
 * event system, a dump is written to a path, and a screenshot is refused.
 */
#pragma once
// The script verbs of a headless run.

#include "app/ScriptRunner.h"
#include "platform/ui/InputDriver.h"

namespace holdout {

class HeadlessHost final : public ScriptHost {
public:
    explicit HeadlessHost(EventSystem& events) : input_(events) {}

    std::string Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) override;
    std::string Type(GameObject& target, const std::string& text) override;
    std::string Back() override;
    std::string Dump(const std::string& path) override;
    std::string Screenshot(const std::string& path) override;

private:
    InputDriver input_;
};

}  // namespace holdout
