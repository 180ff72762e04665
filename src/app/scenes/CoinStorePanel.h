#pragma once
// The coin store over the loadout: the balance, six coin packs with their coins and price, free
// coins for a video, and the reward screen that counts the free coins up. Built hidden; the
// loadout's coin button shows it.

namespace holdout {

class Scene;
class ShopCoins;

ShopCoins& BuildCoinStorePanel(Scene& scene);

}  // namespace holdout
