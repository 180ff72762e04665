/*
 * Converts between screen pixels and world units from the object's position, the orthographic size
 * and the current screen size, and picks the main camera from the enabled ones.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Screen.h"

namespace holdout {

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

Camera* Camera::main() {
    const auto& cameras = EnabledList<Camera>::All();
    // The list runs in enabling order, so of several tagged cameras the one enabled first wins.
    for (Camera* c : cameras)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// A 720 pixel height at size 5 shows 10 units, giving 72 pixels per unit.
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2 * orthographicSize_); }

CameraView Camera::view() const {
    return {transform().position(), pixelsPerUnit(), {Screen::width() * 0.5f, Screen::height() * 0.5f}};
}

// Undoes CameraView::ToScreen: subtract the screen centre, then scale, then add the eye.
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2 offset = screen - Vec2{Screen::width() * 0.5f, Screen::height() * 0.5f};
    return transform().position() + offset / pixelsPerUnit();
}

}  // namespace holdout
