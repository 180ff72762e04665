/*
 * Keeps one PointerEventData per pressed pointer and sends the gesture's events from it as input
 * arrives. PointerDown fixes which objects take the press and the drag, PointerMove may turn the
 * press into a drag, and PointerUp and PointerCancel both end in Release. Text and editing keys
 * bypass the pointers and go to the selected object, which PointerDown sets.
 */
#include "platform/input/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/HandlerLookup.h"
#include "platform/render/Utf8.h"

namespace holdout {
namespace {

// One drag at a time: while a finger drags, a second finger (a two-finger touch, a palm) neither
// presses nor drags anything, and the drag goes on undisturbed.
bool AnyDragging(const std::map<PointerId, PointerEventData>& pointers) {
    for (const auto& [id, data] : pointers)
        if (data.dragging) return true;
    return false;
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<EventSystem>() : nullptr;
}

void EventSystem::EndFrame() { backThisFrame_ = false; }

// No up or end-drag events are sent; later moves and releases of these pointers find no entry and
// reach no handler.
void EventSystem::OnSceneUnloading(Scene&) {
    // A gesture that began in the old scene must not end in the new one.
    pointers_.clear();
}

void EventSystem::AddRaycaster(std::unique_ptr<PointerRaycaster> raycaster) {
    raycasters_.push_back(std::move(raycaster));
}

GameObject* EventSystem::Raycast(Vec2 screen, bool* overUi) const {
    for (const auto& r : raycasters_) {
        if (GameObject* hit = r->Raycast(screen)) {
            if (overUi) *overUi = r->isUi();
            return hit;
        }
    }
    if (overUi) *overUi = false;
    return nullptr;
}

// Entries outlive the press, so the answer still holds after release. Moves without a press do not
// refresh it.
bool EventSystem::IsPointerOverUi(PointerId id) const {
    auto it = overUi_.find(id);
    return it != overUi_.end() && it->second;
}

PointerEventData& EventSystem::Hit(PointerEventData& data, Vec2 screen) {
    // Must come before position is overwritten: going from x 100 to 112 gives a delta of 12.
    data.delta = screen - data.position;
    data.position = screen;
    data.pointerEnter = Raycast(screen, &data.overUi);
    overUi_[data.pointerId] = data.overUi;
    lastPosition_ = screen;
    return data;
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected_.Get() == object) return;
    ObjectRef previous = selected_;
    // Stored before the callbacks run, so a handler asking for selected() already sees the new
    // object.
    selected_ = object;
    SendTo<SelectHandler>(previous, [](SelectHandler& h) { h.OnDeselect(); });
    SendTo<SelectHandler>(selected_, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(PointerId id, Vec2 screen) {
    // A second down without an up first closes the old gesture, so its handlers still get their up
    // and end-drag.
    if (pointers_.contains(id)) PointerCancel(id);
    if (AnyDragging(pointers_)) return;
    PointerEventData& data = pointers_[id];
    data.pointerId = id;
    // Makes the delta computed in Hit zero for the first event.
    data.position = screen;
    Hit(data, screen);
    data.pressPosition = screen;
    GameObject* hit = data.pointerEnter.Get();

    GameObject* selectable = nullptr;
    // Finds null when nothing under the pointer takes focus, which deselects the current object.
    FindHandler<SelectHandler>(hit, &selectable);
    SetSelected(selectable);

    GameObject* pressed = nullptr;
    if (PointerDownHandler* h = FindHandler<PointerDownHandler>(hit, &pressed)) h->OnPointerDown(data);
    // Only without a down handler does the click handler's object take the press. If a child
    // handles down and only its parent handles clicks, the child holds the press and Release sends
    // no click.
    if (!pressed) FindHandler<PointerClickHandler>(hit, &pressed);
    data.pointerPress = pressed;
    data.eligibleForClick = true;
    GameObject* dragger = nullptr;
    FindHandler<DragHandler>(hit, &dragger);
    data.pointerDrag = dragger;
}

void EventSystem::PointerMove(PointerId id, Vec2 screen) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) {
        lastPosition_ = screen;
        return;
    }
    PointerEventData& data = Hit(it->second, screen);
    MaybeBeginDrag(data);
    if (data.dragging) SendTo<DragHandler>(data.pointerDrag, [&](DragHandler& h) { h.OnDrag(data); });
}

// Starts the drag once the pointer is far enough from the press point; with the default threshold
// of 10, a move of (6, 8) is exactly 10 and starts it. If one object took both press and drag, it
// stays eligible for a click.
void EventSystem::MaybeBeginDrag(PointerEventData& data) {
    if (data.dragging || !data.pointerDrag.Alive()) return;
    if (Vec2::Distance(data.position, data.pressPosition) < dragThreshold) return;
    // Two fingers may both be pressed before either drags; the first past the threshold wins.
    if (AnyDragging(pointers_)) return;
    data.dragging = true;
    SendTo<BeginDragHandler>(data.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    // Another object took the drag (a list scrolled under a button): the press is over.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        SendTo<PointerUpHandler>(data.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress.Reset();
        data.eligibleForClick = false;
    }
}

void EventSystem::PointerUp(PointerId id, Vec2 screen) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Works on a copy, so the entry can be erased before handlers run: they see the pointer as up
    // and may begin a new gesture.
    PointerEventData data = it->second;
    Hit(data, screen);
    // A release far from the press with no move between still begins the drag, without an OnDrag.
    MaybeBeginDrag(data);
    pointers_.erase(it);
    Release(data, false);
}

void EventSystem::PointerCancel(PointerId id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerEventData data = it->second;
    pointers_.erase(it);
    Release(data, true);
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
    SendTo<PointerUpHandler>(data.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A null hit finds neither a click nor a drop handler, so a cancelled gesture sends only the
    // up and, if dragging, the end-drag.
    GameObject* hit = cancelled ? nullptr : data.pointerEnter.Get();
    GameObject* clicked = nullptr;
    FindHandler<PointerClickHandler>(hit, &clicked);
    if (data.eligibleForClick && clicked && clicked == data.pointerPress.Get()) {
        ++data.clickCount;
        SendTo<PointerClickHandler>(data.pointerPress, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (!data.dragging) return;
    GameObject* dropOn = nullptr;
    // The drop comes before the end-drag, so the target acts while the dragged object has not yet
    // been told to finish.
    if (DropHandler* h = FindHandler<DropHandler>(hit, &dropOn)) h->OnDrop(data);
    SendTo<EndDragHandler>(data.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::TextInput(std::string_view utf8) {
    for (char32_t c : Utf8Decode(utf8)) {
        // The selection is looked up anew for each character, so if a handler moves the focus, the
        // rest of the text follows it.
        SendTo<TextInputHandler>(selected_, [c](TextInputHandler& h) { h.OnTextInput(c); });
    }
}

void EventSystem::KeyDown(Key key, bool shift) {
    if (key == Key::Back) {
        // Set before the event fires, so listeners can already read it. Back is not passed on to
        // the selected object.
        backThisFrame_ = true;
        backPressed();
        return;
    }
    SendTo<TextInputHandler>(selected_, [&](TextInputHandler& h) { h.OnKey(key, shift); });
}

}  // namespace holdout
