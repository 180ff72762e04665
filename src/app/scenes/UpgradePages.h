#pragma once
// The three pages of the upgrade shop, each built into the page area and wired to the shop.

#include "platform/core/Vec2.h"

namespace holdout {

// Every page's size: narrow enough to stand beside the tabs' column unshrunk on a 19.5:9 phone,
// where the buttons' finger margin would shrink with it.
inline constexpr Vec2 kUpgradePage{1150, 500};

class GameObject;
class SceneShopController;
class Transform;

// Ten tower cards: art, stars, the next star's price and its buy button, or the full marker.
GameObject& BuildUpgradeTowerPage(Transform& area, SceneShopController& shop);
// The player's records.
GameObject& BuildUpgradeArchivePage(Transform& area);
// Gems for a rewarded video and the seven gem packs.
GameObject& BuildUpgradeGemPage(Transform& area, SceneShopController& shop);

}  // namespace holdout
