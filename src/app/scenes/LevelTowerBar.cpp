#include "app/scenes/LevelTowerBar.h"

#include <cctype>
#include <optional>
#include <string>

#include "app/scenes/UiParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "towers/DragHandeler.h"
#include "towers/TowerPrice.h"
#include "towers/TowerTypes.h"
#include "towers/UpdateGun.h"

namespace holdout {
namespace {

constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};
// Low enough to leave the slots nearest the bottom edge free for taps and drops.
constexpr Vec2 kButtonSize{96, 100};
constexpr Color kUnaffordable = Color::Rgb(90, 90, 90, 200);

// "towers/machine_1": the first level's art of the type.
std::string Art(const TowerType& type) {
    std::string kind(type.name);
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "towers/" + kind + "_1";
}

GameObject& TowerButton(Transform& bar, const TowerType& type, GameObject* grid) {
    std::optional<int> price = BuildingPrice(type.templateName);
    GameObject& button = ui::Panel("Gun" + std::to_string(type.number), bar, {kCentre, {0, kButtonSize.y / 2 + 6}, kButtonSize}, "ui/panel_dark");
    ui::Panel("Art_off", button.transform(), {kCentre, {0, 13}, {70, 70}}, Art(type), kUnaffordable);
    GameObject& art = ui::Panel("Art", button.transform(), {kCentre, {0, 13}, {70, 70}}, Art(type));
    ui::Panel("Coin", button.transform(), {{0.5f, 0}, {-26, 15}, {22, 22}}, "icons/coin");
    // The price starts beside its coin; larger text grows away from it.
    Label& cost = ui::Text("Cost", button.transform(), {{0.5f, 0}, {24, 15}, {60, 28}}, price ? std::to_string(*price) : "-", 22, ui::kGold);
    cost.alignment = TextAlign::MiddleLeft;
    GameObject& lock = ui::Panel("Lock", button.transform(), {kCentre, {0, 18}, {40, 40}}, "ui/lock");
    lock.SetActive(false);

    UpdateGun& lit = button.AddComponent<UpdateGun>();
    lit.tower = &art;
    lit.lockMark = &lock;
    lit.valueGun = price.value_or(0);
    DragHandeler& drag = button.AddComponent<DragHandeler>();
    drag.valueTower = type.number - 1;
    drag.itemSprite = Art(type);
    drag.panel_Gun = &bar.gameObject();
    drag.GridMap = grid;
    return button;
}

}  // namespace

GameObject& CreateTowerBar(Transform& hud, std::array<ObjectRef, 10>& buttons, std::array<ObjectRef, 2>& groups, GameObject* grid) {
    // A point at the bottom centre: the buttons stand above it, lined up by the play controls.
    GameObject& bar = ui::Part("panel_Gun", hud, {kBottom, {}, {0, 0}});
    groups = {&ui::Part("GunsLeft", bar.transform(), {kBottom, {}, {0, 0}}), &ui::Part("GunsRight", bar.transform(), {kBottom, {}, {0, 0}})};
    for (const TowerType& type : TowerTypes())
        buttons[static_cast<std::size_t>(type.number - 1)] = &TowerButton(bar.transform(), type, grid);
    return bar;
}

}  // namespace holdout
