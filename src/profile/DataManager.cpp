/*
 * Keeps one component alive across scenes, which loads its counters from the profile when it is
 * first enabled. Each later change made by an amount goes through one path: memory, then the
 * store, then the event, so a handler that reads either one finds the new value.
 */
#include "profile/DataManager.h"

#include "platform/core/GameObject.h"
#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {
// Raising an event with no handler is never an error: both start with one that does nothing.
const bool kSilentHandlers = [] {
    DataManager::CheckTutorialUpdated.Add([](int) {});
    DataManager::CheckAdsUpdated.Add([](int) {});
    return true;
}();
}  // namespace

void DataManager::OnEnable() {
    if (instance_.Alive()) {
        // A duplicate removes its own object, while the surviving instance enabled again returns
        // with its counters untouched.
        if (instance_.Get() != this) Destroy(gameObject());
        return;
    }
    instance_.Reset(this);
    DontDestroyOnLoad(gameObject());
    ResetCheckTut();
    ResetCheckAds();
    ResetCheckIsFreeAds();
}

void DataManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the survivor.
    if (instance_.Get() == this) instance_.Reset();
}

void DataManager::ResetCheckTut() { _checkTut = ProfileStore::ReadInt("TutNum", initialCheckTutorial); }
void DataManager::ResetCheckAds() { _checkAds = ProfileStore::ReadInt("AdsNum", initialCheckAds); }
void DataManager::ResetCheckIsFreeAds() { _ifFreeAds = ProfileStore::ReadInt("AdsNumCount", initialIsFreeAds); }

void DataManager::ChangeTutorial(int value) {
    _checkTut = value;
    ProfileStore::WriteInt("TutNum", value);
    CheckTutorialUpdated(value);
}

void DataManager::ChangeAds(int value) {
    _checkAds = value;
    ProfileStore::WriteInt("AdsNum", value);
    CheckAdsUpdated(value);
}

void DataManager::ChangeFreeAds(int value) {
    _ifFreeAds = value;
    ProfileStore::WriteInt("AdsNumCount", value);
    CheckAdsUpdated(value);
}

}  // namespace holdout
