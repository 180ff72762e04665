#pragma once
// Adds the systems every run needs to see and touch the game: the event system (UI hit testing
// first, then any world raycaster added later) and the render system (world, then UI) on the
// given back end. Headless runs pass a HeadlessRenderer; the window passes its own. On an engine
// that has them already, only the back end changes.

#include <memory>

namespace holdout {

class Engine;
class Renderer;

void AddFrontEndSystems(Engine& engine, std::unique_ptr<Renderer> renderer);
void AddHeadlessFrontEnd(Engine& engine);

}  // namespace holdout
