#pragma once
// The lightning button: one strike per level, paid with 7 gems or, short of them, free after a
// rewarded advertisement. A press starts the level's strike (SupportAnimation); the button then
// stays locked for the rest of the level, and the strike window it times (`isTapZeus`) opens
// only once because `CountTime` is never reset.

#include "common/SceneInstance.h"
#include "platform/core/Component.h"

namespace holdout {

class Button;

// `instance()` is the button of the running level.
class ZeusWeapon final : public Component, public SceneInstance<ZeusWeapon> {
public:
    static constexpr int kGemPrice = 7;
    static constexpr const char* kButtonName = "ZeusBtn";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Bound to the button: pays and strikes, or asks for an advertisement when gems are short.
    void ZeusWeaponClicked();
    // A rewarded advertisement this button asked for was watched: the strike, free.
    void RewardedAdCallBack();

    float CountTime = 0;   // seconds of game time the strike window has been open
    float TimeAttack = 3;  // seconds the window stays open
    static inline bool isTapZeus = false;  // the strike window is open
    Button* ZeusBtn = nullptr;
    GameObject* Gems = nullptr;  // the gem price
    GameObject* Free = nullptr;  // the offer to strike for an advertisement
    static inline int isClickRewardedAds = 0;  // 1 while an advertisement asked for here is pending

private:
    void Launch();
    static void FireButtonTrigger(const char* trigger);

};

}  // namespace holdout
