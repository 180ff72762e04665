#pragma once
// The script verbs of a headless run.

#include "app/ScriptRunner.h"

namespace holdout {

class HeadlessHost final : public ScriptHost {
public:
    std::string Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) override;
    std::string Type(GameObject& target, const std::string& text) override;
    std::string Back() override;
    std::string Dump(const std::string& path) override;
    std::string Screenshot(const std::string& path) override;
};

}  // namespace holdout
