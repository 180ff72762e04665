/*
 * Reads the arguments in one pass: options fill fields of the line wherever they stand, and the
 * three words left over become server, verb and target. The first problem goes into `error` and
 * ends the pass, so `error` must be empty on entry and the caller must check it before using the
 * line, which may be half filled.
 */
#include "CommandLine.h"

#include <charconv>

namespace holdout {
namespace {

// The whole text must be the number: 12x stops at the x and is refused, as are empty text, a
// leading plus or space, and a value out of range for Int.
template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "key=value" into a parameter; false when there is no "=" or no key.
bool SplitParam(const std::string& text, std::string& key, std::string& value) {
    // Splits at the first =, so url=a=b gives key url and value a=b; url= gives an empty value.
    std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: holdout-netcli gameserver|paycenter build|send MESSAGE-OR-API [--param key=value]...\n"
           "       [--int-param key=N]... [--get] [--json] [--encrypt] [--zip]\n"
           "       [--config FILE] [--timestamp N] [--nonce TEXT] [--user-id N]\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
        const std::string& arg = args[i];
        // Moves i past the value, so it is not read as an argument of its own; whatever follows is
        // taken, even if it begins with --.
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        std::string key, text;
        if (arg == "--get") line.get = true;
        else if (arg == "--json") line.json = true;
        else if (arg == "--encrypt") line.encrypt = true;
        else if (arg == "--zip") line.zip = true;
        else if (arg == "--param" || arg == "--int-param") {
            auto value = next();
            if (!value) break;
            std::int32_t number = 0;
            // SplitParam runs first because the later branches use the key and text it fills.
            if (!SplitParam(*value, key, text)) error = arg + " takes key=value, not \"" + *value + "\"";
            else if (arg == "--param") line.params.push_back({key, text});
            else if (ParseInt(text, number)) line.params.push_back({key, number});
            else error = "--int-param " + key + " needs a 32-bit integer, not \"" + text + "\"";
        } else if (arg == "--config") {
            if (auto value = next()) line.config = *value;
        } else if (arg == "--nonce") {
            if (auto value = next()) line.nonce = *value;
        } else if (arg == "--timestamp" || arg == "--user-id") {
            auto value = next();
            std::int32_t number = 0;
            if (!value) break;
            if (!ParseInt(*value, number)) error = arg + " needs an integer, not \"" + *value + "\"";
            else if (arg == "--timestamp") line.timestamp = number;
            else line.userId = number;
        } else if (arg.rfind("--", 0) == 0) {
            // The rfind from position 0 is a prefix test; a word with a single dash falls through
            // to the positional ones.
            error = "unknown option " + arg;
        } else {
            positional.push_back(arg);
        }
    }
    if (!error.empty()) return line;
    if (positional.size() != 3) {
        error = "expected SERVER VERB MESSAGE-OR-API";
        return line;
    }
    line.server = positional[0];
    line.verb = positional[1];
    line.target = positional[2];
    if (line.server != "gameserver" && line.server != "paycenter") error = "unknown server \"" + line.server + "\" (gameserver or paycenter)";
    else if (line.verb != "build" && line.verb != "send") error = "unknown verb \"" + line.verb + "\" (build or send)";
    return line;
}

}  // namespace holdout
