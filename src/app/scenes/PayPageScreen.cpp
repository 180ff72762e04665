/*
 * Lays out the payment page canvas with two alternative views: a toolbar over the web page areas,
 * and a panel with text fields for paying in an outside browser. The PayWebViewCanvas component
 * goes on the root last, once both views stand under it. No pointers to the parts are handed over
 * here, so object names and nesting are what identifies them, and renaming or moving a part
 * affects whoever looks it up.
 */
#include "app/scenes/PayPageScreen.h"

#include "app/scenes/UiParts.h"
#include "payment/PayWebViewCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

// Sorting order of this canvas. The waiting overlay uses 80 and the notice 900, so both are drawn
// over the payment page.
constexpr int kAboveDeposit = 70;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kToolbarHeight = 84;
constexpr Color kBar = Color::Rgb(34, 40, 56);

GameObject& Stretched(const std::string& name, Transform& parent) {
    GameObject& part = CreateUiObject(name, parent);
    part.GetComponent<RectTransform>()->Stretch();
    return part;
}

// A white field with its text; `name` is the field's object.
InputField& Field(const std::string& name, Transform& parent, const Place& place, float fontSize) {
    GameObject& box = ui::Panel(name, parent, place, "", Color::White());
    InputField& field = box.AddComponent<InputField>();
    // The text is 20 units narrower than its field and centred in it, which leaves a margin of 10
    // on each side: a field 560 wide holds text 540 wide.
    Label& text = ui::Text("Text", box.transform(), {kCentre, {}, {place.size.x - 20, place.size.y}}, "", fontSize,
                           ui::kDarkText);
    text.alignment = TextAlign::MiddleLeft;
    field.SetTextComponent(&text);
    return field;
}

void BuildToolbar(Transform& mobile) {
    GameObject& bar = ui::Panel("Toolbar", mobile, {{0.5f, 1}, {0, -kToolbarHeight / 2}, {1280, kToolbarHeight}}, "", kBar);
    RectTransform& rect = *bar.GetComponent<RectTransform>();
    // The panel was placed with a fixed width of 1280; spreading the anchors from 0 to 1 makes it
    // follow the parent's width instead. With spread anchors the x of sizeDelta is added to the
    // parent's width, so it has to become 0 or the bar would be 1280 too wide. Both y anchors are
    // 1, so the height is still the plain 84.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, kToolbarHeight};
    ui::Panel("Lock", bar.transform(), {{0, 0.5f}, {44, 0}, {40, 40}}, "ui/lock");
    ui::Text("Title", bar.transform(), {{0, 0.5f}, {260, 0}, {400, 60}}, "SECURE PAYMENT", 32);
    Field("InputField", bar.transform(), {kCentre, {0, 0}, {560, 56}}, 24);
    ui::CaptionButton("Go", bar.transform(), {{1, 0.5f}, {-330, 0}, {110, 60}}, "ui/button_green", "GO");
    ui::CaptionButton("Back", bar.transform(), {{1, 0.5f}, {-210, 0}, {110, 60}}, "ui/button_blue", "BACK");
    ui::IconButton("Close", bar.transform(), {{1, 0.5f}, {-50, 0}, {68, 68}}, "close", "menu/button_round_red");
    GameObject& scroll = ui::Part("DescScrollView", bar.transform(), {{0.5f, 0}, {0, -16}, {900, 28}});
    GameObject& viewport = ui::Part("Viewport", scroll.transform(), {kCentre, {}, {900, 28}});
    ui::Text("Content", viewport.transform(), {kCentre, {}, {900, 28}}, "", 18);
}

void BuildMobilePlatform(Transform& canvas) {
    GameObject& mobile = Stretched("MobilePlatform", canvas);
    mobile.AddComponent<Image>("", Color::White());  // behind the page while it loads
    for (const char* name : {"WebRect", "DevpWebRect"}) {
        RectTransform& area = *Stretched(name, mobile.transform()).GetComponent<RectTransform>();
        // On a stretched rectangle a negative sizeDelta shrinks it, here by the toolbar's height,
        // and the shift down by half of that puts the whole gap at the top. With a parent 720 high
        // the area is 636 high and its centre 42 lower, so it reaches the bottom edge and ends
        // just under the bar.
        area.sizeDelta = {0, -kToolbarHeight};
        area.anchoredPosition = {0, -kToolbarHeight / 2};
    }
    BuildToolbar(mobile.transform());
}

// The box's parts sit beside it in the layer, drawn over it, so each is found as "Editor/<name>".
void BuildEditor(Transform& canvas) {
    GameObject& layer = Stretched("Editor", canvas);
    layer.AddComponent<Image>("", Color::Rgb(10, 12, 20, 170));
    Transform& parts = layer.transform();
    GameObject& box = ui::Panel("Box", parts, {kCentre, {}, {820, 620}}, "ui/panel");
    ui::Panel("Ribbon", box.transform(), {{0.5f, 1}, {0, -6}, {640, 92}}, "ui/title_ribbon");
    ui::Text("Title", box.transform(), {{0.5f, 1}, {0, -2}, {640, 70}}, "PAY IN YOUR BROWSER", 40);
    ui::Text("Hint", parts, {kCentre, {0, 170}, {720, 80}},
             "The payment page opened in your browser.\nWhen you have paid, press DONE.", 26, ui::kDarkText);
    // The four rows are 64 apart, at 90, 26, -38 and -102. The last field is 50 high and ends at
    // -127, clear of the buttons, whose top edge is at -192. A fifth row would run into them.
    float y = 90;
    for (const char* name : {"order_id", "end_url", "url_params", "js"}) {
        // The caption takes a suffix so that the bare name belongs to the input field alone and a
        // lookup by that name cannot hit the caption.
        ui::Text(std::string(name) + "_Caption", parts, {kCentre, {-300, y}, {160, 50}}, name, 22, ui::kDarkText);
        Field(name, parts, {kCentre, {80, y}, {560, 50}}, 20);
        y -= 64;
    }
    ui::CaptionButton("Commit", parts, {kCentre, {-230, -230}, {200, 76}}, "ui/button_green", "DONE");
    ui::CaptionButton("Copy", parts, {kCentre, {0, -230}, {200, 76}}, "ui/button_blue", "COPY");
    ui::CaptionButton("Close", parts, {kCentre, {230, -230}, {200, 76}}, "ui/button_red", "CLOSE");
}

}  // namespace

void BuildPayPageScreen(Scene& scene) {
    GameObject& canvas = CreateCanvas(scene, "PayWebViewCanvas");
    canvas.GetComponent<Canvas>()->sortingOrder = kAboveDeposit;
    // The canvas is inactive while it is filled, so the component added at the end does not wake
    // before the views exist.
    canvas.SetActive(false);
    BuildMobilePlatform(canvas.transform());
    BuildEditor(canvas.transform());
    canvas.AddComponent<PayWebViewCanvas>();
    canvas.SetActive(true);  // wakes the screen, which hides itself
}

}  // namespace holdout
