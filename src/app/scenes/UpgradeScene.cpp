#include "app/scenes/UpgradeScene.h"

#include <array>

#include "app/scenes/GateCanvas.h"
#include "app/scenes/PaymentScreens.h"
#include "app/scenes/SceneSound.h"
#include "app/scenes/StoreServices.h"
#include "app/scenes/UiParts.h"
#include "app/scenes/UpgradePages.h"
#include "menus/SceneShopController.h"
#include "menus/ShopLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr Vec2 kTop{0.5f, 1};

struct Tab {
    const char* name;
    const char* sprite;
    const char* caption;
    void (SceneShopController::*open)();
};
constexpr std::array<Tab, 3> kTabs{{
    {"btn_Towers", "ui/panel_dark", "TOWERS", &SceneShopController::ClickTower},
    {"btn_Archive", "ui/panel_dark", "ARCHIVE", &SceneShopController::ClickArchive},
    {"btn_GemStore", "ui/panel_dark", "GEM STORE", &SceneShopController::ClickShop},
}};

void BuildHeader(Transform& canvas, SceneShopController& shop) {
    Button& back = ui::IconButton("btn_Back", canvas, {{0, 1}, {70, -58}, {92, 92}}, "back");
    back.onClick.Add([&shop] { shop.BackClick(); });
    ui::Panel("Ribbon", canvas, {kTop, {0, -58}, {560, 110}}, "ui/title_ribbon");
    ui::Text("text_Title", canvas, {kTop, {0, -54}, {440, 70}}, "UPGRADES", 50);

    GameObject& wallet = ui::Panel("panel_Gems", canvas, {{1, 1}, {-140, -58}, {230, 76}}, "ui/panel_dark");
    ui::Panel("Gem", wallet.transform(), {{0, 0.5f}, {44, 0}, {54, 54}}, "icons/gem");
    Label& gems = ui::Text("yourgems", wallet.transform(), {{0, 0.5f}, {138, 2}, {140, 60}}, "0", 40, ui::kGold);
    gems.alignment = TextAlign::MiddleLeft;
    shop.yourgems = &gems;
}

// Tabs on dark plates: the open one's caption lights up, the others stay grey, none looks off.
// The open tab also sits in an orange frame that runs down towards its page, so it is told
// apart by shape as well as by colour.
void BuildTabs(Transform& canvas, SceneShopController& shop) {
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const Tab& tab = kTabs[i];
        float x = (static_cast<float>(i) - 1) * 300;
        GameObject& mark = ui::Panel(std::string(tab.name) + "_Open", canvas, {kTop, {x, -166}, {296, 96}}, "ui/button_orange");
        mark.SetActive(false);
        shop.tabOpenMarks[i] = &mark;
        Button& button = ui::CaptionButton(tab.name, canvas, {kTop, {x, -160}, {280, 72}}, tab.sprite, tab.caption);
        button.onClick.Add([&shop, open = tab.open] { (shop.*open)(); });
        shop.textButtonChoose[i] = &ui::CaptionOf(button);
    }
}

// The tabs in a row on 16:9 and squarer screens, in a column beside the page on wider ones.
void FitToScreen(GameObject& canvas, const SceneShopController& shop, GameObject& area) {
    ShopLayout& layout = canvas.AddComponent<ShopLayout>();
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (Transform* tab = canvas.transform().Find(kTabs[i].name)) layout.tabs[i] = tab->gameObject().GetComponent<RectTransform>();
        if (GameObject* mark = shop.tabOpenMarks[i].Get()) layout.openMarks[i] = mark->GetComponent<RectTransform>();
    }
    layout.pages = area.GetComponent<RectTransform>();
    layout.pageSize = kUpgradePage;
}

}  // namespace

void BuildUpgradeScene(Scene& scene) {
    CreateSoundManager(scene);
    CreateStoreServices(scene);  // the gem packs buy through it
    GameObject& canvas = CreateCanvas(scene, "Canvas");
    GameObject& background = CreateUiObject("Background", canvas.transform());
    background.GetComponent<RectTransform>()->Stretch();
    background.AddComponent<Image>("world/grass");
    ui::Shade("Shade", canvas.transform(), 120);

    SceneShopController& shop = canvas.AddComponent<SceneShopController>();
    BuildHeader(canvas.transform(), shop);
    BuildTabs(canvas.transform(), shop);
    GameObject& area = ui::Part("panel_Pages", canvas.transform(), {{0.5f, 0}, {0, 268}, kUpgradePage});
    shop.pagesUpgrade = {&BuildUpgradeTowerPage(area.transform(), shop), &BuildUpgradeArchivePage(area.transform()),
                         &BuildUpgradeGemPage(area.transform(), shop)};
    FitToScreen(canvas, shop, area);
    CreateGateCanvas(scene);
    CreatePaymentServices(scene);  // the gem packs are paid from here
}

}  // namespace holdout
