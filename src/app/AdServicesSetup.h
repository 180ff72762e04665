#pragma once
// The phone services a run talks to, chosen on the command line: "none" keeps the stand-in
// (no advertisement is ever ready), "simulated" installs SimulatedAdServices on the engine's
// frame loop. Either way the lightning button hears the outcome of the advertisements it asks
// for while the returned gate lives; keep it for the whole run, inside the engine's lifetime.

#include <memory>
#include <string>

namespace holdout {

class Engine;
class RewardedAdGate;

std::unique_ptr<RewardedAdGate> UseAdServices(Engine& engine, const std::string& mode);

}  // namespace holdout
