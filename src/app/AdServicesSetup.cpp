/*
 * Puts the simulated ad services on the engine's clock and installs them; any other mode changes
 * nothing.
 */
#include "app/AdServicesSetup.h"

#include "platform/core/Engine.h"
#include "platform/services/SimulatedAdServices.h"

namespace holdout {

void UseAdServices(Engine& engine, const std::string& mode) {
    if (mode == "simulated") MobileServices::Install(&engine.AddSystem<SimulatedAdServices>(engine.clock()));
}

}  // namespace holdout
