#pragma once
// Turns raw pointer, text and key input into events on the objects under the pointer: down, up,
// click, drag begin, drag, drop and drag end, in that order of a gesture. Mouse and touch are both
// pointers. The window's back end, the tests and the script driver all feed the same entry points
// below, which dispatch at once, on the main thread.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/PointerRaycaster.h"

namespace holdout {

class GameObject;

class EventSystem final : public EngineSystem {
public:
    // The running engine's event system, or null when it has none.
    static EventSystem* Current();

    void EndFrame() override;
    void OnSceneUnloading(Scene& scene) override;

    // Raycasters are asked in the order added: add the UI's before the world's.
    void AddRaycaster(std::unique_ptr<PointerRaycaster> raycaster);
    // The topmost object under `screen` (null when none); `overUi` tells which kind hit.
    GameObject* Raycast(Vec2 screen, bool* overUi = nullptr) const;

    void PointerDown(PointerId id, Vec2 screen);
    void PointerMove(PointerId id, Vec2 screen);
    void PointerUp(PointerId id, Vec2 screen);
    // The gesture ends without a click or a drop (a touch taken by the system, focus lost).
    void PointerCancel(PointerId id);
    // Typed text (one or more characters) goes to the selected object.
    void TextInput(std::string_view utf8);
    void KeyDown(Key key, bool shift = false);

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);
    bool IsPointerDown(PointerId id) const { return pointers_.contains(id); }
    // Whether the last event of this pointer hit a UI element (world code ignores such taps).
    bool IsPointerOverUi(PointerId id = kMousePointer) const;
    Vec2 lastPointerPosition() const { return lastPosition_; }

    // The back key (Escape, Android back) went down during this frame.
    bool backPressedThisFrame() const { return backThisFrame_; }
    Event<> backPressed;

    float dragThreshold = 10;  // pixels a press must travel before it becomes a drag

private:
    PointerEventData& Hit(PointerEventData& data, Vec2 screen);
    void MaybeBeginDrag(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);

    std::vector<std::unique_ptr<PointerRaycaster>> raycasters_;
    std::map<PointerId, PointerEventData> pointers_;
    std::map<PointerId, bool> overUi_;
    ObjectRef selected_;
    Vec2 lastPosition_;
    bool backThisFrame_ = false;
};

}  // namespace holdout
