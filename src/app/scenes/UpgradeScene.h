#pragma once
// The "Upgrade" scene: the upgrade shop with its tower, archive and gem store pages.

namespace holdout {

class Scene;

void BuildUpgradeScene(Scene& scene);

}  // namespace holdout
