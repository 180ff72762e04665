#include "app/scenes/GameMenuScene.h"

#include <memory>
#include <string_view>

#include "app/scenes/AchievementsPanel.h"
#include "app/scenes/CoinStorePanel.h"
#include "app/scenes/GateCanvas.h"
#include "app/scenes/LevelMap.h"
#include "app/scenes/LeaderboardScreen.h"
#include "app/scenes/LoadoutPanel.h"
#include "app/scenes/MenuDialogs.h"
#include "app/scenes/PaymentScreens.h"
#include "app/scenes/SceneSound.h"
#include "app/scenes/StoreServices.h"
#include "app/scenes/TitlePanel.h"
#include "level/GameManagerBehavior.h"
#include "menus/PickGun.h"
#include "menus/SelectLevel.h"
#include "menus/StartGame.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "scenekit/SceneUi.h"

namespace holdout {
namespace {

std::shared_ptr<const AudioClip> MapMusic() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->LoadClip("sounds/music_map.wav") : nullptr;
}

// The menu's level state (music and the profile's first run) and the kept counters.
void CreateMenuState(Scene& scene) {
    GameObject& state = scene.CreateObject("GameManager");
    state.SetActive(false);
    state.AddComponent<GameManagerBehavior>().SoundMap = MapMusic();
    state.SetActive(true);
    scene.CreateObject("DataManager").AddComponent<DataManager>();
}

// The first object of that name, shown or hidden; panels start hidden.
GameObject* Named(const Scene& scene, std::string_view name) {
    for (const auto& object : scene.objects())
        if (object->name() == name) return object.get();
    return nullptr;
}

// The panels the map and the loadout open belong to other screens; a build without one of them
// leaves its button doing nothing beyond the click.
void LinkPanels(const Scene& scene, SelectLevel& map, PickGun& loadout, Button& info) {
    map.panel_Setting = Named(scene, "panel_Setting");
    map.panel_Achievement = Named(scene, "panel_Achievement");
    map.Panel_Exit = Named(scene, "Panel_Exit");
    loadout.panel_ShopCoins = Named(scene, "panel_ShopCoins");
    ObjectRef infoPanel = Named(scene, "panel_infor");
    info.onClick.Add([infoPanel] {
        PlayClickSound();
        SetShown(infoPanel, true);
    });
}

}  // namespace

void BuildGameMenuScene(Scene& scene) {
    SoundManager& sounds = CreateSoundManager(scene);
    CreateStoreServices(scene);
    CreateMenuState(scene);  // after the sounds: it starts the music when it wakes
    GameObject& canvas = CreateCanvas(scene, "Canvas");
    StartGame& title = BuildTitlePanel(canvas.transform());
    LevelMapParts parts = BuildLevelMap(canvas.transform());
    SelectLevel& map = parts.map;
    title.panelMap = &map.gameObject();
    PickGun& loadout = BuildLoadoutPanel(canvas.transform(), sounds);
    map.panel_PickGun = &loadout.gameObject();
    BuildCoinStorePanel(scene);
    BuildMenuDialogs(scene);
    title.resume = &BuildResumeDialog(scene);
    BuildAchievementsPanel(scene);
    BuildLeaderboardScreen(scene);
    LinkPanels(scene, map, loadout, parts.btn_Infor);
    CreateGateCanvas(scene);
    CreatePaymentServices(scene);
}

}  // namespace holdout
