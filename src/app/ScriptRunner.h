#pragma once
// Plays a driver script against the running game: each frame, before Update, the actions that
// are due run in file order. A failing action ends the run with its line number.

#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/core/EngineSystem.h"

namespace holdout {

class GameObject;

// What the script's verbs do; each returns an error text, or "" when it worked.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // verb is "click", "down", "up", "move" or "drag"; `dropOn` is the drag's target.
    virtual std::string Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) = 0;
    virtual std::string Type(GameObject& target, const std::string& text) = 0;
    virtual std::string Back() = 0;
    virtual std::string Dump(const std::string& path) = 0;
    virtual std::string Screenshot(const std::string& path) = 0;
    virtual std::string Page(const std::string& script) = 0;
};

class ScriptRunner final : public EngineSystem {
public:
    ScriptRunner(std::vector<ScriptAction> actions, std::string fileName, ScriptHost& host);

    void BeforeUpdate() override;

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool finished() const { return next_ >= actions_.size(); }

private:
    bool Due(const ScriptAction& action) const;
    std::string Run(const ScriptAction& action);
    std::string Resolve(const std::string& name, GameObject*& out) const;

    std::vector<ScriptAction> actions_;
    std::string fileName_;
    ScriptHost& host_;
    std::size_t next_ = 0;
    std::string error_;
};

}  // namespace holdout
