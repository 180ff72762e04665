#pragma once
// The title over the meadow: the game's name and the start button that slides it away.

namespace holdout {

class StartGame;
class Transform;

// The title's `panelMap`, shown once it has slid out, is the caller's to set.
StartGame& BuildTitlePanel(Transform& canvas);

}  // namespace holdout
