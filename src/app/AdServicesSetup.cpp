#include "app/AdServicesSetup.h"

#include "platform/core/Engine.h"
#include "platform/services/SimulatedAdServices.h"
#include "towers/RewardedAdGate.h"

namespace holdout {

std::unique_ptr<RewardedAdGate> UseAdServices(Engine& engine, const std::string& mode) {
    if (mode == "simulated") MobileServices::Install(&engine.AddSystem<SimulatedAdServices>(engine.clock()));
    return std::make_unique<RewardedAdGate>(MobileServices::Current());
}

}  // namespace holdout
