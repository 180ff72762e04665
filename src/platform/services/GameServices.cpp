#include "platform/services/GameServices.h"

namespace holdout {
namespace {

GameServices* installedGameServices = nullptr;

}  // namespace

GameServices& GameServices::Current() { return installedGameServices ? *installedGameServices : StandInGameServices::Shared(); }

void GameServices::Install(GameServices* services) { installedGameServices = services; }

StandInGameServices& StandInGameServices::Shared() {
    static StandInGameServices standIn;
    return standIn;
}

}  // namespace holdout
