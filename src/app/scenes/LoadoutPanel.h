#pragma once
// The loadout before a level: the ten towers on cards (the ones still to buy under a price tag),
// the five slots of the loadout bar, the coin balance with the coin store button, and Back,
// Upgrade and Play. Built hidden; the difficulty buttons show it.

namespace holdout {

class PickGun;
class SoundManager;
class Transform;

PickGun& BuildLoadoutPanel(Transform& canvas, const SoundManager& sounds);

}  // namespace holdout
