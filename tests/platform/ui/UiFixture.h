#pragma once
// An engine with the headless front end, a 1280 x 720 screen and one canvas.

#include "platform/core/EngineFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout::testing {

struct UiFixture : EngineFixture {
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1280, 720);
        AddHeadlessFrontEnd(engine);
        events = engine.GetSystem<EventSystem>();
        canvas = &CreateCanvas(*scene, "Canvas");
    }
    // A button with an image, `size` units large, its centre `at` units from the canvas centre.
    Button& MakeButton(const std::string& name, Vec2 at, Vec2 size = {200, 80}, Transform* parent = nullptr) {
        GameObject& o = CreateUiObject(name, parent ? *parent : canvas->transform(), size);
        o.GetComponent<RectTransform>()->anchoredPosition = at;
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }
    // Screen pixels of a canvas point given from the canvas centre.
    static Vec2 Px(Vec2 fromCentre) { return Vec2{640, 360} + fromCentre; }
    void Tap(Vec2 screen) {
        events->PointerDown(kMousePointer, screen);
        events->PointerUp(kMousePointer, screen);
    }
};

}  // namespace holdout::testing
