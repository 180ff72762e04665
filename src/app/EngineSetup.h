#pragma once
// The systems a game run needs beside the front end: saving, tweens, trigger physics and the
// object pool with every template under assets/templates/.

namespace holdout {

class Engine;

// Call after the front end (and its audio) is in place: templates with sounds load through it.
void AddGameSystems(Engine& engine);

}  // namespace holdout
