#pragma once
// A validated field laid out the way the card form lays one out: a white entry box with its
// input field and text, a title above, a placeholder, and under it a notice panel with its text,
// a red wrong mark "W" and a green right mark "R". The tests type into it and read its marks.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout::testing {

inline Label& FieldLabel(const std::string& name, Transform& parent, Vec2 at, Vec2 size, float fontSize,
                         Color color) {
    GameObject& o = CreateUiObject(name, parent, size);
    o.GetComponent<RectTransform>()->anchoredPosition = at;
    Label& label = o.AddComponent<Label>("", fontSize);
    label.alignment = TextAlign::MiddleLeft;
    label.color = color;
    return label;
}

inline GameObject& Mark(const std::string& name, Transform& notice, const char* glyph, Color color) {
    GameObject& mark = CreateUiObject(name, notice, {28, 28});
    mark.GetComponent<RectTransform>()->anchoredPosition = {-246, 0};
    mark.AddComponent<Image>().color = color;
    Label& sign = FieldLabel("Glyph", mark.transform(), {0, 0}, {28, 28}, 20, Color::White());
    sign.alignment = TextAlign::MiddleCenter;
    sign.text = glyph;
    return mark;
}

inline GameObject& MakeCardFieldElement(Transform& parent, const std::string& name, Vec2 at) {
    constexpr Color kInk = Color::Rgb(29, 34, 48);
    GameObject& element = CreateUiObject(name, parent, {520, 52});
    element.GetComponent<RectTransform>()->anchoredPosition = at;
    element.AddComponent<Image>().color = Color::White();
    InputField& field = element.AddComponent<InputField>();
    field.SetTextComponent(&FieldLabel("Text", element.transform(), {0, 0}, {500, 48}, 26, kInk));
    Label& hint = FieldLabel("Placeholder", element.transform(), {0, 0}, {500, 48}, 24, Color::Rgb(150, 150, 160));
    field.SetPlaceholder(&hint);
    FieldLabel("Title", element.transform(), {0, 42}, {520, 30}, 22, Color::White());
    GameObject& notice = CreateUiObject("Notice", element.transform(), {520, 30});
    notice.GetComponent<RectTransform>()->anchoredPosition = {0, -44};
    Label& message = FieldLabel("Text", notice.transform(), {20, 0}, {480, 30}, 19, Color::Rgb(255, 214, 92));
    message.wrap = false;
    Mark("W", notice.transform(), "\u2716", Color::Rgb(211, 47, 47));
    Mark("R", notice.transform(), "\u2714", Color::Rgb(46, 160, 67));
    return element;
}

}  // namespace holdout::testing
