/*
 * Assembles menu dialogs in steps: a hidden, shaded layer first, then a framed box in it, then the
 * message and the buttons in the box. FillConfirmDialog runs the steps after the layer for a
 * two-button question and stores the resulting parts in the dialog component. Nothing here shows a
 * layer again, so the caller can finish wiring it before it appears.
 */
#include "app/scenes/DialogParts.h"

#include "app/scenes/UiParts.h"
#include "menus/ConfirmDialog.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout::ui {

GameObject& DialogCanvas(Scene& scene, const std::string& name, DialogOrder order) {
    GameObject& canvas = CreateCanvas(scene, name);
    // The enum's number is the sorting order itself, so renumbering DialogOrder changes what
    // covers what. Settings and Info share 20 and have no order between them.
    canvas.GetComponent<Canvas>()->sortingOrder = static_cast<int>(order);
    canvas.SetActive(false);
    Shade("Shade", canvas.transform());
    return canvas;
}

// Unlike DialogCanvas this sets no sorting order: the layer belongs to the canvas it is put in and
// is stretched to fill its parent.
GameObject& DialogLayer(const std::string& name, Transform& parent) {
    GameObject& layer = CreateUiObject(name, parent);
    layer.GetComponent<RectTransform>()->Stretch();
    layer.SetActive(false);
    Shade("Shade", layer.transform());
    return layer;
}

GameObject& DialogBox(const std::string& name, GameObject& layer, Vec2 size, const std::string& title) {
    GameObject& box = Panel(name, layer.transform(), {{0.5f, 0.5f}, {}, size}, "ui/panel");
    // Ribbon and title take four fifths of the box's width, so a box 560 wide gets a ribbon of
    // 448. Both hang from the top edge and stay there whatever the height.
    Panel("Ribbon", box.transform(), {{0.5f, 1}, {0, -6}, {size.x * 0.8f, 92}}, "ui/title_ribbon");
    Text("Title", box.transform(), {{0.5f, 1}, {0, -2}, {size.x * 0.8f, 70}}, title, 44);
    return box;
}

void DialogMessage(const std::string& name, GameObject& box, const std::string& text) {
    Text(name, box.transform(), {{0.5f, 0.5f}, {0, 30}, {460, 150}}, text, 29, kDarkText);
}

DialogButtons AddDialogButtons(GameObject& box, const std::string& actName, const std::string& actCaption,
                               const std::string& safeName, const std::string& safeCaption, Discards discards) {
    const char* red = "ui/button_red";
    const char* green = "ui/button_green";
    // Only the colours depend on this. With Discards::Back the left button turns green and the
    // right one red, while places, names and the order of the returned pair stay the same.
    bool actDiscards = discards == Discards::Act;
    return {&CaptionButton(actName, box.transform(), {{0.5f, 0.5f}, {-120, -110}, {210, 76}}, actDiscards ? red : green, actCaption),
            &CaptionButton(safeName, box.transform(), {{0.5f, 0.5f}, {120, -110}, {210, 76}}, actDiscards ? green : red, safeCaption)};
}

void FillConfirmDialog(ConfirmDialog& dialog, GameObject& layer, const ConfirmWords& words) {
    GameObject& box = DialogBox(words.box, layer, {560, 380}, words.title);
    DialogMessage(words.questionName, box, words.question);
    DialogButtons buttons = AddDialogButtons(box, words.actName, words.actCaption, words.backName, words.backCaption, words.discards);
    dialog.act = buttons.act;
    dialog.Back = buttons.safe;
    // `box` is the frame alone, while `dialog` is the whole layer with its shade.
    dialog.box = &box;
    dialog.dialog = &layer;
}

}  // namespace holdout::ui
