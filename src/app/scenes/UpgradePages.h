#pragma once
// The three pages of the upgrade shop, each built into the page area and wired to the shop.

namespace holdout {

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
