/*
 * Plays the parsed actions through one cursor, next_, which only moves forward. Each frame
 * BeforeUpdate runs actions from the cursor on until one is not yet due. Run handles focus, quit
 * and speed through the engine, passes the other verbs to the host, and looks up objects by name
 * first where a verb needs them. The first error text is kept, logged and ends the game.
 */
#include "app/ScriptRunner.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/AppFocus.h"

namespace holdout {

ScriptRunner::ScriptRunner(std::vector<ScriptAction> actions, std::string fileName, ScriptHost& host)
    : actions_(std::move(actions)), fileName_(std::move(fileName)), host_(host) {}

// The tiny margin lets an action run in its frame when rounding leaves the clock a hair short of
// its time.
bool ScriptRunner::Due(const ScriptAction& action) const {
    const Clock& clock = Engine::Current().clock();
    double now = action.gameTime ? clock.time() : clock.realtimeSinceStartup();
    return now + 1e-9 >= action.at;
}

void ScriptRunner::BeforeUpdate() {
    // An action that is not due holds back those after it, even if their own time has come: "5
    // click A" below "30g click B" waits for B.
    while (!failed() && next_ < actions_.size() && Due(actions_[next_])) {
        const ScriptAction& action = actions_[next_++];
        std::string problem = Run(action);
        if (problem.empty()) continue;
        error_ = fileName_ + ":" + std::to_string(action.line) + ": " + problem;
        Log::Error(error_);
        Engine::Current().RequestQuit();
    }
}

std::string ScriptRunner::Resolve(const std::string& name, GameObject*& out) const {
    out = GameObject::Find(name);
    return out ? "" : "no active object named '" + name + "'";
}

std::string ScriptRunner::Run(const ScriptAction& a) {
    const std::string& v = a.verb;
    if (v == "key") return host_.Back();
    if (v == "dump") return host_.Dump(a.args[0]);
    if (v == "screenshot") return host_.Screenshot(a.args[0]);
    if (v == "page") return host_.Page(a.args[0]);
    if (v == "focus") {
        AppFocus::Report(a.args[0] == "out");
        return "";
    }
    if (v == "quit") {
        Engine::Current().RequestQuit();
        return "";
    }
    if (v == "speed") {
        Engine::Current().clock().SetTimeScale(ParseTimeScale(a.args[0]).value_or(1));  // checked when parsed
        return "";
    }
    // Objects are looked up when the action runs, so one created or shown earlier in the script
    // can be found.
    GameObject* target = nullptr;
    if (std::string e = Resolve(a.args[0], target); !e.empty()) return e;
    if (v == "type") return host_.Type(*target, a.args[1]);
    GameObject* dropOn = nullptr;
    if (v == "drag")
        if (std::string e = Resolve(a.args[1], dropOn); !e.empty()) return e;
    return host_.Pointer(v, *target, dropOn);
}

}  // namespace holdout
