#pragma once
// A driver script: one action a line, "<seconds> <verb> <args>". Seconds count real time since
// start ("12.5"), or game time with a "g" suffix ("30g"). Blank lines and "#" comments are skipped.
//
//   click NAME          down NAME        up NAME          drag FROM TO
//   key back            type NAME TEXT   dump FILE        screenshot FILE
//   speed N             (N is the time scale: 0 pauses, 1 normal, 2 double; at most 100)
//   focus out|in        (the game goes to the background and comes back, as on a phone call)
//   page SCRIPT         (runs the rest of the line as JavaScript in the open payment page)
//
// NAME is an object name or a path suffix ("No_Main/Info"); the first active match wins.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

struct ScriptAction {
    int line = 0;
    double at = 0;
    bool gameTime = false;
    std::string verb;
    std::vector<std::string> args;
};

struct ScriptParse {
    std::vector<ScriptAction> actions;  // in file order
    std::string error;                  // "FILE:LINE: what is wrong", empty when good
};

ScriptParse ParseScript(const std::string& text, const std::string& fileName);
// The N of "speed N": a finite number from 0 to the clock's largest scale.
std::optional<double> ParseTimeScale(std::string_view text);
ScriptParse LoadScript(const std::string& path);

}  // namespace holdout
