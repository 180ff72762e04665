#include "app/scenes/CardFormScreen.h"

#include "app/scenes/UiParts.h"
#include "payment/CreditCardUI.h"
#include "payment/FocusedFieldScroll.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr int kOverDeposit = 65;  // over the deposit screen, under the payment page
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr float kFormWidth = 820;
constexpr float kRowPitch = 128;      // canvas units from one row of fields to the next
constexpr float kFieldHeight = 56;
constexpr float kFullWidth = 700, kHalfWidth = 340;
constexpr float kHalfOffset = 180;    // a half-width field's centre from the middle
constexpr float kContentHeight = 4 * kRowPitch + 40;
constexpr Color kInk = Color::Rgb(29, 34, 48);
constexpr Color kFrame = Color::Rgb(201, 166, 107);
constexpr Color kHint = Color::Rgb(160, 150, 140);
constexpr Color kWrongText = Color::Rgb(183, 28, 28);
constexpr Color kGreen = Color::Rgb(46, 125, 50);

struct FieldLayout {
    const char* name;
    const char* placeholder;
    int row;
    int column;  // -1 left half, 0 full width, 1 right half
    int characterLimit;
};

// The form gives the fields their titles and modes.
// The CVC field comes last, so that its help picture is drawn over the fields below it.
constexpr FieldLayout kFields[] = {
    {"InputField_Number", "1234 5678 9012 3456", 0, 0, 23},
    {"InputField_Date", "MM/YY", 1, -1, 7},
    {"InputField_First", "First name", 2, -1, 40},
    {"InputField_Last", "Last name", 2, 1, 40},
    {"InputField_Email", "name@example.com", 3, 0, 64},
    {"InputField_CVC", "123", 1, 1, 4},
};

Label& LeftText(const std::string& name, Transform& parent, const Place& place, const std::string& text, float size,
                Color color) {
    Label& label = ui::Text(name, parent, place, text, size, color);
    label.alignment = TextAlign::MiddleLeft;
    label.wrap = false;
    return label;
}

// Under the field: a round mark and, for a wrong one, what is wrong.
void BuildNotice(Transform& element, float width) {
    GameObject& notice = ui::Part("Notice", element, {{0, 0}, {width / 2, -18}, {width, 30}});
    LeftText("Text", notice.transform(), {{0, 0.5f}, {(width - 34) / 2 + 34, 0}, {width - 34, 30}}, "", 19, kWrongText);
    for (const char* mark : {"W", "R"}) {
        std::string sprite = std::string("payment/") + (mark[0] == 'W' ? "mark_wrong" : "mark_right");
        ui::Panel(mark, notice.transform(), {{0, 0.5f}, {13, 0}, {26, 26}}, sprite);
    }
}

// A white entry box in a thin frame, its title above it and its notice below.
GameObject& BuildField(Transform& content, const FieldLayout& layout) {
    float width = layout.column == 0 ? kFullWidth : kHalfWidth;
    Vec2 at{layout.column * kHalfOffset, -(66 + layout.row * kRowPitch)};
    GameObject& element = ui::Panel(layout.name, content, {kTop, at, {width, kFieldHeight}}, "", kFrame);
    GameObject& fill = ui::Panel("Fill", element.transform(), {kCentre, {}, {width - 4, kFieldHeight - 4}}, "", Color::White());
    fill.GetComponent<Image>()->raycastTarget = false;
    InputField& field = element.AddComponent<InputField>();
    field.characterLimit = layout.characterLimit;
    Place inside{kCentre, {4, 0}, {width - 28, kFieldHeight}};
    field.SetTextComponent(&LeftText("Text", element.transform(), inside, "", 27, kInk));
    field.SetPlaceholder(&LeftText("Placeholder", element.transform(), inside, layout.placeholder, 24, kHint));
    LeftText("Title", element.transform(), {{0.5f, 1}, {0, 18}, {width, 30}}, "", 21, ui::kDarkText);
    BuildNotice(element.transform(), width);
    return element;
}

// The back of a card with the CVC box ringed, opening over the CVC field and the fields below it,
// small enough for the view of a wide phone screen.
void BuildCvcHelp(Transform& cvc) {
    GameObject& help = ui::Panel("FloatCVC", cvc, {kCentre, {0, -40}, {300, 210}}, "ui/panel_dark");
    // The dark plate twice over: the fields under it no longer show through.
    ui::Panel("Backing", help.transform(), {kCentre, {}, {300, 210}}, "ui/panel_dark");
    GameObject& card = ui::Panel("Card", help.transform(), {kTop, {0, -14 - 80}, {250, 160}}, "payment/card_back");
    ui::Text("Digits", card.transform(), {{0.81f, 0.49f}, {}, {56, 34}}, "123", 21, kInk);
    ui::Text("Caption", help.transform(), {{0.5f, 0}, {0, 22}, {290, 30}}, "3 digits on the back of the card", 17).wrap = false;
}

void BuildHelpButton(Transform& cvc) {
    Transform* title = cvc.Find("Title");
    ui::IconButton("HelpBtn", *title, {{0, 0.5f}, {66, 2}, {32, 32}}, "info", "menu/button_round_blue");
}

void BuildFields(Transform& main) {
    GameObject& view = ui::Part("ScrollView", main, {kCentre, {}, {}});
    RectTransform& viewRect = *view.GetComponent<RectTransform>();
    viewRect.anchorMin = {0, 0};
    viewRect.anchorMax = {1, 1};
    viewRect.sizeDelta = {-80, -2 * 118};  // below the price, above Confirm
    view.AddComponent<Image>("", Color::Rgb(255, 255, 255, 0));  // takes the drags between the fields
    view.AddComponent<RectMask>();
    GameObject& content = ui::Part("Content", view.transform(), {kTop, {}, {0, kContentHeight}});
    RectTransform& contentRect = *content.GetComponent<RectTransform>();
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    for (const FieldLayout& layout : kFields) BuildField(content.transform(), layout);
    Transform& cvc = *content.transform().Find("InputField_CVC");
    BuildHelpButton(cvc);
    BuildCvcHelp(cvc);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.SetContent(&contentRect);
    view.AddComponent<FocusedFieldScroll>().scroll = &scroll;
}

void BuildHeader(Transform& main) {
    ui::Panel("Ribbon", main, {kTop, {0, -6}, {540, 92}}, "ui/title_ribbon");
    ui::Text("Title", main, {kTop, {0, -2}, {520, 70}}, "CARD PAYMENT", 42);
    ui::IconButton("_OnClose_", main, {{1, 1}, {-20, -20}, {76, 76}}, "close", "menu/button_round_red");
    ui::Panel("Lock", main, {kTop, {-330, -88}, {30, 30}}, "ui/lock");
    LeftText("Secure", main, {kTop, {-170, -88}, {290, 40}}, "Secure card payment", 22, ui::kDarkText);
    Label& total = LeftText("Total", main, {kTop, {120, -88}, {120, 40}}, "TOTAL", 22, ui::kDarkText);
    total.alignment = TextAlign::MiddleRight;
    Label& amount = LeftText("Amount", main, {kTop, {275, -88}, {150, 48}}, "$0", 38, kGreen);
    amount.alignment = TextAlign::MiddleRight;
}

// A full-screen catcher over the form while the CVC help shows: any press closes the help.
void BuildCatcher(Transform& canvas) {
    GameObject& catcher = CreateUiObject("ClickCVC", canvas);
    catcher.GetComponent<RectTransform>()->Stretch();
    catcher.AddComponent<Image>("", Color::Rgb(0, 0, 0, 0));
    catcher.AddComponent<Button>();
}

}  // namespace

void BuildCardFormScreen(Scene& scene) {
    GameObject& canvas = CreateCanvas(scene, "CreditCardUI");
    canvas.GetComponent<Canvas>()->sortingOrder = kOverDeposit;
    canvas.SetActive(false);
    ui::Shade("Shade", canvas.transform(), 170);
    // As tall as the screen allows, so that a wide phone screen still shows the whole form.
    GameObject& main = ui::Panel("No_Main", canvas.transform(), {kCentre, {}, {}}, "ui/panel");
    RectTransform& mainRect = *main.GetComponent<RectTransform>();
    mainRect.anchorMin = {0.5f, 0};
    mainRect.anchorMax = {0.5f, 1};
    mainRect.sizeDelta = {kFormWidth, -76};  // room above for the ribbon
    mainRect.anchoredPosition = {0, -26};
    BuildHeader(main.transform());
    BuildFields(main.transform());
    ui::CaptionButton("OnConfirm", main.transform(), {{0.5f, 0}, {0, 64}, {440, 84}}, "ui/button_green", "CONFIRM PAYMENT");
    BuildCatcher(canvas.transform());
    canvas.AddComponent<CreditCardUI>();
    canvas.SetActive(true);  // wakes the form, which hides itself
}

}  // namespace holdout
