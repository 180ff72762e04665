#pragma once
// The pieces every dialog of the menus is made of: a hidden full-screen layer of its own (a
// canvas above the screens, with a shade that takes the taps meant for what lies behind) and
// the framed box with its title ribbon.

#include <string>

#include "platform/core/Vec2.h"

namespace holdout {

class Button;
class ConfirmDialog;
class GameObject;
class Scene;
class Transform;

namespace ui {

// Menu dialogs are drawn in this order, above the menu's screens and below the gate.
enum class DialogOrder { Settings = 20, Info = 20, Reset = 30, Resume = 35, Warning = 40, Rating = 45, Exit = 50 };

// A hidden root canvas named `name`, shaded.
GameObject& DialogCanvas(Scene& scene, const std::string& name, DialogOrder order);
// A hidden layer named `name` filling `parent`, shaded (a dialog inside a screen's own canvas).
GameObject& DialogLayer(const std::string& name, Transform& parent);
// The framed box centred in `layer`, its title on a ribbon across the top.
GameObject& DialogBox(const std::string& name, GameObject& layer, Vec2 size, const std::string& title);
// The question above a dialog's two buttons.
void DialogMessage(const std::string& name, GameObject& box, const std::string& text);

// The two buttons along the bottom of a dialog box: the one that acts left, the other right. The
// one that throws something away is red, the other green: the one that acts, unless the dialog
// says it is the refusal.
enum class Discards { Act, Back };
struct DialogButtons {
    Button* act;
    Button* safe;
};
DialogButtons AddDialogButtons(GameObject& box, const std::string& actName, const std::string& actCaption,
                               const std::string& safeName, const std::string& safeCaption, Discards discards = Discards::Act);

// The names and words of a confirm dialog: its box and title, its question, its two buttons.
struct ConfirmWords {
    std::string box, title;
    std::string questionName, question;
    std::string actName, actCaption, backName, backCaption;
    Discards discards = Discards::Act;
};
// Builds the box of `dialog` (a component on `layer`) and hands it its parts.
void FillConfirmDialog(ConfirmDialog& dialog, GameObject& layer, const ConfirmWords& words);

}  // namespace ui
}  // namespace holdout
