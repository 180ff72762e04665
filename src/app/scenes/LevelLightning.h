#pragma once
// The level's lightning strike: its button on the HUD ("ZeusBtn", shown at level start when the
// strike is affordable, with the gem price or the free offer) and the strike's flash and bolts
// over the field.

namespace holdout {

class Scene;
class Transform;

void CreateLevelLightning(Scene& scene, Transform& hud);

}  // namespace holdout
