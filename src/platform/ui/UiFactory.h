#pragma once
// Building blocks for composing screens in code: a canvas and UI objects with their rectangle.

#include <string>

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;
class Scene;
class Transform;
class RectTransform;

// A root object with a Canvas and a RectTransform covering the screen.
GameObject& CreateCanvas(Scene& scene, std::string name);
// A UI object under `parent`, centred, `size` canvas units large.
GameObject& CreateUiObject(std::string name, Transform& parent, Vec2 size = {100, 100});

}  // namespace holdout
