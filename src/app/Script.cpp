/*
 * Turns script text into a list of actions that are checked before any of them runs. LoadScript
 * reads the file and ParseScript walks its lines, handing each one with content to ParseLine,
 * which reads the time, looks the verb up in a table and collects the arguments that the table
 * asks for. Errors travel as text, empty meaning success, and ParseScript puts the file name and
 * line number in front. The first bad line discards the whole script, so a caller gets either all
 * the actions or an error.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Time.h"

namespace holdout {
namespace {

// Verb → how many arguments it takes; -1 means "one name, then the rest of the line", -2 "the
// rest of the line".
const std::map<std::string, int>& Verbs() {
    static const std::map<std::string, int> verbs{
        {"click", 1}, {"down", 1}, {"up", 1},   {"drag", 2},       {"move", 1}, {"key", 1},
        {"type", -1}, {"dump", 1}, {"speed", 1}, {"screenshot", 1}, {"page", -2}, {"focus", 1}, {"quit", 0},
    };
    return verbs;
}

// A plain finite decimal: from_chars also reads "nan" and "inf", which no time or scale may be.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12x" fails although from_chars would read 12 from
    // it.
    if (ec != std::errc{} || ptr != text.data() + text.size() || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A trailing "g" picks the game clock and is cut off before the number is read: "30g" gives 30
// with gameTime set, while "g" alone leaves an empty text and is refused, as is a negative time.
bool ParseTime(std::string token, ScriptAction& action) {
    if (!token.empty() && token.back() == 'g') {
        action.gameTime = true;
        token.pop_back();
    }
    std::optional<double> at = ParseNumber(token);
    if (!at || *at < 0) return false;
    action.at = *at;
    return true;
}

// Reads args[0] unchecked, so it may run only after the argument count has been verified.
std::string CheckArgs(const ScriptAction& a) {
    if (a.verb == "key" && a.args[0] != "back") return "key takes 'back', got '" + a.args[0] + "'";
    if (a.verb == "focus" && a.args[0] != "out" && a.args[0] != "in") return "focus takes 'out' or 'in', got '" + a.args[0] + "'";
    if (a.verb == "speed" && !ParseTimeScale(a.args[0])) return "speed takes a time scale, got '" + a.args[0] + "'";
    return "";
}

// Parses one non-empty line; returns an error text or "".
std::string ParseLine(const std::string& line, ScriptAction& action) {
    std::istringstream in(line);
    std::string timeToken;
    in >> timeToken >> action.verb;
    if (!ParseTime(timeToken, action)) return "expected a time in seconds, got '" + timeToken + "'";
    auto verb = Verbs().find(action.verb);
    if (verb == Verbs().end()) return action.verb.empty() ? "missing verb" : "unknown verb '" + action.verb + "'";
    int wanted = verb->second;
    if (wanted == -2) {
        std::string rest;
        std::getline(in >> std::ws, rest);
        // The text after the verb stays one argument, inner spaces included.
        if (rest.empty()) return action.verb + " needs a script";
        action.args = {rest};
        return "";
    }
    if (wanted < 0) {
        std::string name, rest;
        in >> name;
        std::getline(in >> std::ws, rest);
        if (name.empty() || rest.empty()) return action.verb + " needs NAME TEXT";
        action.args = {name, rest};
        return "";
    }
    std::string arg;
    while (in >> arg) action.args.push_back(arg);
    // Extra words are an error too: "click A B" is refused, so an object name with a space cannot
    // be given here.
    if (static_cast<int>(action.args.size()) != wanted)
        return action.verb + " takes " + std::to_string(wanted) + " argument" + (wanted == 1 ? "" : "s") + ", got " +
               std::to_string(action.args.size());
    return CheckArgs(action);
}

}  // namespace

std::optional<double> ParseTimeScale(std::string_view text) {
    std::optional<double> scale = ParseNumber(text);
    if (!scale || *scale < 0 || *scale > Clock::kMaxTimeScale) return std::nullopt;
    return scale;
}

ScriptParse ParseScript(const std::string& text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    // The count includes skipped lines, so an error names the line an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // Files with Windows line ends leave a carriage return here, which would otherwise end up
        // in the text of "type" and "page".
        if (line.back() == '\r') line.pop_back();
        ScriptAction action;
        action.line = number;
        std::string error = ParseLine(line, action);
        if (!error.empty()) {
            result.error = fileName + ":" + std::to_string(number) + ": " + error;
            // Drops the good lines before the error, so that no half script can be played.
            result.actions.clear();
            return result;
        }
        result.actions.push_back(std::move(action));
    }
    return result;
}

ScriptParse LoadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) return {{}, "cannot read script '" + path + "'"};
    std::stringstream text;
    text << file.rdbuf();
    return ParseScript(text.str(), path);
}

}  // namespace holdout
