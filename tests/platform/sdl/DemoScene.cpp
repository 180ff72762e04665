/*
 * Fills a scene with a fixed sample level and a HUD, and hands back the few widgets a caller needs
 * to drive. The world part lays out sprites in layers set by their sorting order, from grass at
 * -100 up to enemies at 5, and adds a looping particle effect. The UI part hangs everything under
 * one canvas: three counters at the top left, and a panel at the right with a title, stars, an
 * input field and a button. Positions are computed or constant, with no randomness, so each build
 * lays out the same picture.
 */
#include "DemoScene.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

// The name serves both as the object's name and as the sprite to draw, so several objects can
// share one name.
GameObject& Sprite(Scene& scene, const std::string& name, Vec2 at, Vec2 size, int order = 0) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<SpriteRenderer>(name, size).sortingOrder = order;
    return o;
}

void BuildWorld(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    // Gives 10 columns by 6 rows. Tiles stand 2 apart but are 2.02 wide, so neighbours overlap a
    // little and leave no gap; the path below does the same with 1.02 at a spacing of 1.
    for (int x = -9; x <= 9; x += 2)
        for (int y = -5; y <= 5; y += 2) Sprite(scene, "world/grass", {float(x), float(y)}, {2.02f, 2.02f}, -100);
    for (int x = -9; x <= 9; ++x) Sprite(scene, "world/path", {float(x), 0}, {1.02f, 1.5f}, -90);
    const char* towers[] = {"machine", "ice", "laser", "voltage", "reaper", "toxic", "canon", "tobber", "tesla", "mission"};
    for (int i = 0; i < 10; ++i) {
        // Runs from x = -7.2 to 7.2, with even towers above the path at 2.1 and odd ones below it
        // at -2.1.
        Vec2 at{-7.2f + 1.6f * i, i % 2 ? -2.1f : 2.1f};
        Sprite(scene, "world/slot", at + Vec2{0, -0.35f}, {1.5f, 1.1f}, -10);
        // The suffix cycles through 1, 2 and 3, as in machine_1, ice_2, laser_3, voltage_1. The
        // cast drops the fraction, so upper towers get order -2 and lower ones 2: the lower on
        // screen, the later drawn. Both stay above the slots at -10 and below the enemies at 5.
        Sprite(scene, std::string("towers/") + towers[i] + "_" + std::to_string(i % 3 + 1), at, {1.4f, 1.4f}, int(-at.y));
    }
    const char* enemies[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "9mini"};
    for (int i = 0; i < 10; ++i) Sprite(scene, std::string("enemies/") + enemies[i] + "enemy", {-8.0f + 1.7f * i, 0.1f}, {1.1f, 1.1f}, 5);
    Sprite(scene, "world/tree", {-8.3f, 4}, {1.6f, 1.6f}, -5);
    Sprite(scene, "world/tree", {8.3f, -4}, {1.6f, 1.6f}, -5);
    GameObject& burst = scene.CreateObject("Burst");
    burst.transform().SetPosition({3, 0.4f});
    auto& ps = burst.AddComponent<ParticleSystem>();
    // Looping keeps particles in the picture however late a frame is taken.
    ps.loop = true;
    ps.startColor = Color::Rgb(255, 214, 10);
    ps.endColor = Color::Rgb(255, 80, 0, 0);
}

Label& Text(Transform& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size, float fontSize) {
    GameObject& o = CreateUiObject(name, parent, size);
    o.GetComponent<RectTransform>()->anchoredPosition = at;
    return o.AddComponent<Label>(text, fontSize);
}

// Places an icon with its value beside it. The label is a child of the icon, so both move
// together.
void Corner(Transform& canvas, const std::string& icon, const std::string& value, float x) {
    GameObject& o = CreateUiObject(icon, canvas, {56, 56});
    auto* rt = o.GetComponent<RectTransform>();
    // Equal anchors at {0, 1} pin the icon to the canvas's top left corner, so x counts from the
    // left edge and -44 goes down from the top.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->anchoredPosition = {x, -44};
    o.AddComponent<Image>("icons/" + icon);
    Label& l = Text(o.transform(), icon + "Label", value, {110, 0}, {160, 50}, 34);
    l.alignment = TextAlign::MiddleLeft;
}

}  // namespace

DemoScene BuildDemoScene(Scene& scene) {
    BuildWorld(scene);
    DemoScene demo;
    GameObject& canvas = CreateCanvas(scene, "Canvas");
    Transform& root = canvas.transform();
    Corner(root, "coin", "$ 1250", 50);
    Corner(root, "heart", "20", 250);
    Corner(root, "gem", "35", 410);

    GameObject& panel = CreateUiObject("panel_Demo", root, {520, 360});
    auto* panelRect = panel.GetComponent<RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {1, 0.5f};  // keeps to the right edge
    // Anchor and pivot both sit on the right edge, so -50 leaves a gap of 50 between panel and
    // canvas.
    panelRect->anchoredPosition = {-50, 80};
    panel.AddComponent<Image>("ui/panel");
    Text(panel.transform(), "Title", "<color=#a61e4d>HOLD</color>OUT <size=24>level 1 - EASY</size>", {0, 120}, {460, 60}, 40)
        .color = Color::Rgb(29, 34, 48);
    GameObject& stars = CreateUiObject("Stars", panel.transform(), {260, 70});
    stars.GetComponent<RectTransform>()->anchoredPosition = {0, 55};
    // Stars stand at x = -80, 0 and 80; the first two are filled and the last is empty.
    for (int i = 0; i < 3; ++i) {
        GameObject& s = CreateUiObject("Star" + std::to_string(i), stars.transform(), {64, 64});
        s.GetComponent<RectTransform>()->anchoredPosition = {-80.0f + 80 * i, 0};
        s.AddComponent<Image>(i < 2 ? "icons/star" : "icons/star_empty");
    }
    GameObject& field = CreateUiObject("if_Email", panel.transform(), {400, 56});
    field.GetComponent<RectTransform>()->anchoredPosition = {0, -20};
    field.AddComponent<Image>().color = Color::White();
    demo.email = &field.AddComponent<InputField>();
    Label& entry = Text(field.transform(), "Text", "", {0, 0}, {380, 50}, 28);
    entry.alignment = TextAlign::MiddleLeft;
    entry.color = Color::Rgb(29, 34, 48);
    // The field needs a label to show what is typed, so the label is made first, as its child, and
    // then handed over.
    demo.email->SetTextComponent(&entry);

    GameObject& play = CreateUiObject("btn_Play", panel.transform(), {240, 90});
    play.GetComponent<RectTransform>()->anchoredPosition = {0, -115};
    play.AddComponent<Image>("ui/button_green");
    demo.play = &play.AddComponent<Button>();
    Text(play.transform(), "Caption", "PLAY", {0, 4}, {220, 80}, 40);
    demo.status = &Text(panel.transform(), "Status", "Ready", {0, -210}, {520, 40}, 26);
    // The pointers refer to components that belong to the scene's objects, so they must not be
    // used once those are destroyed.
    return demo;
}

}  // namespace holdout
