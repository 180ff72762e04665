#pragma once
// The "NextSceneCanvas" gate drawn over every screen. The first one built survives scene changes;
// later scenes only build one when it is gone.

namespace holdout {

class Scene;

void CreateGateCanvas(Scene& scene);

}  // namespace holdout
