#include "menus/InitMachineInfo.h"

#include "platform/store/ProfileStore.h"
#include "profile/DataManager.h"
#include "profile/ProfileSetup.h"

namespace holdout {

void InitMachineInfo::Start() {
    // Without the kept counters (a scene opened on its own) the stored flag decides.
    const DataManager* data = DataManager::Instance();
    int visits = data ? data->CheckTutorial() : ProfileStore::ReadInt("TutNum");
    if (visits == 0) WriteFirstVisitTowerStats();
}

}  // namespace holdout
