#pragma once
// A misbehaviour a test switches on for one API path: the request is handled as usual (orders
// and nonces included), and then its reply is held back or damaged on the way out.

#include <optional>
#include <string>
#include <string_view>

namespace holdout::paysandbox {

enum class FaultKind { Delay, Http500, MalformedJson, EmptyBody, Drop };

struct Fault {
    FaultKind kind = FaultKind::Delay;
    int delayMs = 0;    // wait before replying; any kind may have one
    int remaining = 0;  // requests left to damage; 0 means every request until cleared
};

std::optional<FaultKind> FaultKindFromName(std::string_view name);
std::string_view FaultKindName(FaultKind kind);

// "KIND" or "KIND:MS", as the command line writes it ("delay:2000", "http500", "drop").
std::optional<Fault> ParseFault(std::string_view text);

}  // namespace holdout::paysandbox
