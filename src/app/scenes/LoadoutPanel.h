#pragma once
// The loadout before a level: the ten towers on cards (the ones still to buy under a price tag),
// the five slots of the loadout bar, the coin balance with the coin store button, and Back,
// Upgrade and Play. Built hidden; the difficulty buttons show it.

#include <array>

namespace holdout {

// Coins for towers 2 to 10 (tower 1 comes with the game). A victory pays the level's score / 28
// on Medium. The starting purse buys one tower, and a player who wins each level once on Medium
// can buy the next one every two or three levels; the campaign bot (make campaign) checks it.
inline constexpr std::array<int, 9> kTowerPrices{300, 350, 350, 400, 400, 450, 500, 600, 700};

class PickGun;
class SoundManager;
class Transform;

PickGun& BuildLoadoutPanel(Transform& canvas, const SoundManager& sounds);

}  // namespace holdout
