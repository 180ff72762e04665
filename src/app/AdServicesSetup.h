#pragma once
// The phone services a run talks to, chosen on the command line: "none" keeps the stand-in
// (no advertisement is ever ready), "simulated" installs SimulatedAdServices on the engine's
// frame loop. The services hub hears their outcomes and pays the screens that asked.

#include <string>

namespace holdout {

class Engine;

void UseAdServices(Engine& engine, const std::string& mode);

}  // namespace holdout
