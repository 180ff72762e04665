#pragma once
// The game's debug log with rich-text colour tags, written through the engine's Log. The tags
// stay in the text: the on-screen console colours them, files and dumps keep them as they are.

#include <string>
#include <string_view>

namespace holdout {

class DebugLog {
public:
    // Openers for the network and payment lines; close them with End.
    static constexpr std::string_view HttpRequest = "<color=#00C4FDFF>";
    static constexpr std::string_view HttpResponse = "<color=#8D6DFFFF>";
    static constexpr std::string_view HttpWarning = "<color=yellow>";
    static constexpr std::string_view HttpError = "<color=orange>";
    static constexpr std::string_view Deposit = "<color=purple>";
    static constexpr std::string_view DepositWarning = "<color=yellow>";
    static constexpr std::string_view DepositError = "<color=orange>";
    static constexpr std::string_view End = "</color>";

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // A plain line wrapped in "<color=NAME>" ... "</color>".
    static void Red(std::string_view text) { Colored("red", text); }
    static void Yellow(std::string_view text) { Colored("yellow", text); }
    static void Green(std::string_view text) { Colored("green", text); }
    static void Blue(std::string_view text) { Colored("blue", text); }
    static void Orange(std::string_view text) { Colored("orange", text); }
    static void Purple(std::string_view text) { Colored("purple", text); }
    static void Black(std::string_view text) { Colored("black", text); }
    static void Grey(std::string_view text) { Colored("grey", text); }

    static std::string Wrap(std::string_view colour, std::string_view text);

private:
    static void Colored(std::string_view colour, std::string_view text) { Log(Wrap(colour, text)); }
};

}  // namespace holdout
