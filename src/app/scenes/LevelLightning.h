#pragma once
// The level's lightning strike: its button on the HUD ("ZeusBtn", shown at level start when the
// strike is affordable, with the gem price or the free offer) and the strike's flash and bolts
// over the field.

namespace holdout {

class GameObject;
class Scene;
class Transform;

// The button, for the HUD to place.
GameObject& CreateLevelLightning(Scene& scene, Transform& hud);

}  // namespace holdout
