/*
 * Both builders create the object in a scene and then give it its rectangle; CreateUiObject takes
 * the scene from the parent, so a child lands in the same one.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

GameObject& CreateCanvas(Scene& scene, std::string name) {
    GameObject& o = scene.CreateObject(std::move(name));
    o.AddComponent<RectTransform>().Stretch();
    o.AddComponent<Canvas>();
    return o;
}

GameObject& CreateUiObject(std::string name, Transform& parent, Vec2 size) {
    GameObject& o = parent.gameObject().scene().CreateObject(std::move(name), &parent);
    o.AddComponent<RectTransform>().sizeDelta = size;
    return o;
}

}  // namespace holdout
