#pragma once
// Keeps three internal counters of the profile in memory for the whole run and announces their
// changes: the first-visit flag ("TutNum") and the two advertisement counters.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class DataManager final : public Component {
public:
    void OnEnable() override;
    void OnDestroy() override;

    static DataManager* Instance() { return instance_.Get(); }

    // Handlers may be added and removed at any time; raising never meets an empty event.
    static inline Event<int> CheckTutorialUpdated;
    static inline Event<int> CheckAdsUpdated;

    int CheckTutorial() const { return _checkTut; }
    void SetCheckTutorial(int value) { _checkTut = value; }
    int CheckAds() const { return _checkAds; }
    void SetCheckAds(int value) { _checkAds = value; }
    int FreeAdNumber() const { return _ifFreeAds; }
    void SetFreeAdNumber(int value) { _ifFreeAds = value; }

    void AddCheckTutorial(int amount) { ChangeTutorial(_checkTut + amount); }
    void RemoveCheckTutorial(int amount) { ChangeTutorial(_checkTut - amount); }
    void AddCheckAds(int amount) { ChangeAds(_checkAds + amount); }
    void RemoveCheckAds(int amount) { ChangeAds(_checkAds - amount); }
    void AddFreeAdNumber(int amount) { ChangeFreeAds(_ifFreeAds + amount); }
    void RemoveFreeAdNumber(int amount) { ChangeFreeAds(_ifFreeAds - amount); }

    void ResetCheckTut();
    void ResetCheckAds();
    void ResetCheckIsFreeAds();

    // Scene data: the values a reader gets when the counters were never stored.
    int initialCheckTutorial = 0;
    int initialCheckAds = 0;
    int initialIsFreeAds = 10;

private:
    void ChangeTutorial(int value);
    void ChangeAds(int value);
    void ChangeFreeAds(int value);

    static inline Ref<DataManager> instance_;
    int _checkTut = 0;
    int _checkAds = 0;
    int _ifFreeAds = 0;
};

}  // namespace holdout
