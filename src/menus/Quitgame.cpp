#include "menus/Quitgame.h"

#include "level/LevelUi.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"

namespace holdout {

void Quitgame::OnEnable() {
    ProfileStore::WriteInt("Admob", 0);
    if (GameObject* box = Panel_DialogQuit.Get()) PopIn(*box);
}

void Quitgame::Start() {
    OnClick(Back, [this] {
        ProfileStore::WriteInt("Admob", 1);
        PlayClickSound();
        SetShown(Panel_Quit.Get(), false);
    });
    OnClick(Quit, [this] {
        PlayClickSound();
        Device::Current().Quit();
        SetShown(parentPanel.Get(), true);
    });
}

}  // namespace holdout
