#include "platform/services/GameServices.h"

namespace holdout {
namespace {

GameServices* installed = nullptr;

}  // namespace

GameServices& GameServices::Current() { return installed ? *installed : StandInGameServices::Shared(); }

void GameServices::Install(GameServices* services) { installed = services; }

StandInGameServices& StandInGameServices::Shared() {
    static StandInGameServices standIn;
    return standIn;
}

}  // namespace holdout
