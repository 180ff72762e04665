/*
 * Keeps the "Admob" flag at 0 from opening until Back sets it to 1; quitting leaves it at 0.
 */
#include "menus/Quitgame.h"

#include "platform/device/Device.h"
#include "platform/store/ProfileStore.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void Quitgame::Opened() { ProfileStore::WriteInt("Admob", 0); }

void Quitgame::Act() {
    PlayClickSound();
    Device::Current().Quit();
    ShowParent();
}

void Quitgame::GoBack() {
    ProfileStore::WriteInt("Admob", 1);
    PlayClickSound();
    Hide();
}

}  // namespace holdout
