#pragma once
// The main menu's information panel "panel_infor" (hidden until the map opens it): a tab for the
// towers and one for the enemies, each ten pages that snap into place.

namespace holdout {

class Scene;

void BuildInfoPanel(Scene& scene);

}  // namespace holdout
