#pragma once
// A small scene that uses every kind of drawing: a camera over a grass field with a path, tower
// slots, towers, enemies and a particle effect; a HUD canvas with icons, labels, buttons and an
// input field. The screen tests and the render benchmark build on it.

#include <string>

namespace holdout {

class Scene;
class Button;
class InputField;
class Label;

struct DemoScene {
    Button* play = nullptr;
    InputField* email = nullptr;
    Label* status = nullptr;
};

DemoScene BuildDemoScene(Scene& scene);

}  // namespace holdout
