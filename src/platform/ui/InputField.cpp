/*
 * Edits one line of text held as code points in chars_, with text_ rebuilt as its UTF-8 form after
 * each edit. A typed character passes Validate, then the length limit, then Insert; keys erase or
 * move the caret. Edits end in Changed, which redraws the label and raises onValueChanged. The
 * caret and the anchor are indices into chars_, and the selection is the span between them. Typing
 * and keys are ignored without focus, and losing focus raises onEndEdit.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Utf8.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// Judges one character at a time, not the shape of the address, so "@@" gets through.
bool IsEmailChar(char32_t c) {
    return IsLetter(c) || IsDigit(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
}

}  // namespace

Label* InputField::textComponent() const { return textComponent_.Get(); }

// Refreshing on each update makes the caret blink and carries changes of public fields such as
// contentType to the label.
void InputField::Update() { RefreshLabel(); }

void InputField::OnDisable() { DeactivateInputField(); }

// Taking the press keeps it from a parent (a scrolling form); focus comes with the selection.
void InputField::OnPointerDown(PointerEventData&) {}

void InputField::OnSelect() {
    if (interactable()) ActivateInputField();
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::ActivateInputField() {
    focused_ = true;
    SetSelection(static_cast<int>(chars_.size()), static_cast<int>(chars_.size()));
    RefreshLabel();
}

void InputField::DeactivateInputField() {
    // The flag is cleared before the selection is dropped. If that leads back here through
    // OnDeselect, the second call returns at once and onEndEdit is raised a single time.
    if (!focused_) return;
    focused_ = false;
    // Gives up the selection only while this field still holds it; otherwise an object selected
    // since would lose it.
    if (EventSystem* events = EventSystem::Current(); events && events->selected() == &gameObject())
        events->SetSelected(nullptr);
    RefreshLabel();
    onEndEdit(text_);
}

void InputField::SetText(const std::string& text) {
    std::u32string next = Utf8Decode(text);
    if (characterLimit > 0 && static_cast<int>(next.size()) > characterLimit) next.resize(characterLimit);
    // Equal text raises no event, so a handler that sets the same corrected text again does not
    // loop.
    if (next == chars_) return;
    chars_ = std::move(next);
    text_ = Utf8Encode(chars_);
    // A shorter text pulls both ends back: a caret at 6 in a text cut to 4 characters moves to 4.
    SetSelection(std::min(anchor_, static_cast<int>(chars_.size())), std::min(caret_, static_cast<int>(chars_.size())));
    Changed();
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

void InputField::SetSelection(int anchor, int caret) {
    int n = static_cast<int>(chars_.size());
    anchor_ = std::clamp(anchor, 0, n);
    caret_ = std::clamp(caret, 0, n);
    RefreshLabel();
}

bool InputField::BuiltInAccepts(char32_t c) const {
    // The lower end of the selection counts, since that is where the character will go: with
    // anchor 0 and caret 3, a minus would land at the start.
    bool atStart = caret_ == 0 || std::min(caret_, anchor_) == 0;
    bool hasMinus = chars_.find(U'-') != std::u32string::npos;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && atStart && !hasMinus);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && atStart && !hasMinus) ||
                   (c == '.' && chars_.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return IsLetter(c) || IsDigit(c);
        case ContentType::Name:
            return IsLetter(c) || c == ' ' || c == '\'' || c == '-';
        case ContentType::EmailAddress:
            return IsEmailChar(c);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Standard:
        case ContentType::Password:
            return true;
    }
    return true;
}

// A custom filter replaces the content type's rule; control characters never enter the text.
char32_t InputField::Validate(char32_t c) const {
    if (IsControl(c)) return 0;
    if (onValidateInput) {
        // The filter sees the text as it was before the edit. Its answer is checked again, because
        // it may return a different character from the one typed.
        char32_t out = onValidateInput(text_, caret_, c);
        return IsControl(out) ? 0 : out;
    }
    return BuiltInAccepts(c) ? c : 0;
}

void InputField::OnTextInput(char32_t character) {
    if (!focused_ || readOnly || !interactable()) return;
    char32_t c = Validate(character);
    if (c == 0) return;
    // Selected characters are about to be replaced, so they do not count: with a limit of 4 and
    // two of four characters selected, 4 - 2 = 2 leaves room.
    int selected = std::abs(caret_ - anchor_);
    if (characterLimit > 0 && static_cast<int>(chars_.size()) - selected >= characterLimit) return;
    Insert(c);
}

// Replaces the selection, or inserts when it is empty. In "abcd" with anchor 1 and caret 3, typing
// x gives "axd" and caret 2. The caret is placed before Changed so that a handler can still move
// it.
void InputField::Insert(char32_t c) {
    int from = std::min(caret_, anchor_);
    chars_.erase(from, std::abs(caret_ - anchor_));
    chars_.insert(chars_.begin() + from, c);
    text_ = Utf8Encode(chars_);
    caret_ = anchor_ = from + 1;
    Changed();
}

// The given range applies only without a selection. Backspace at the start asks for -1 to 0, which
// clamps to an empty range and raises no event.
void InputField::EraseSelectionOr(int from, int to) {
    if (caret_ != anchor_) {
        from = std::min(caret_, anchor_);
        to = std::max(caret_, anchor_);
    }
    int n = static_cast<int>(chars_.size());
    from = std::clamp(from, 0, n);
    to = std::clamp(to, 0, n);
    if (from >= to) return;
    chars_.erase(from, to - from);
    text_ = Utf8Encode(chars_);
    caret_ = anchor_ = from;
    Changed();
}

void InputField::OnKey(Key key, bool shift) {
    if (!focused_) return;
    int n = static_cast<int>(chars_.size());
    // A read-only field still lets the caret move and text be selected.
    bool editable = !readOnly && interactable();
    switch (key) {
        case Key::Backspace:
            if (editable) EraseSelectionOr(caret_ - 1, caret_);
            break;
        case Key::Delete:
            if (editable) EraseSelectionOr(caret_, caret_ + 1);
            break;
        case Key::Left:
            // Without shift, an existing selection collapses to its left end instead of stepping:
            // anchor 2 and caret 5 both become 2.
            MoveCaret(shift || caret_ == anchor_ ? caret_ - 1 : std::min(caret_, anchor_), shift);
            break;
        case Key::Right:
            MoveCaret(shift || caret_ == anchor_ ? caret_ + 1 : std::max(caret_, anchor_), shift);
            break;
        case Key::Home:
            MoveCaret(0, shift);
            break;
        case Key::End:
            MoveCaret(n, shift);
            break;
        case Key::SelectAll:
            SetSelection(0, n);
            break;
        case Key::Enter:
            DeactivateInputField();
            break;
        case Key::Back:
            break;
    }
}

void InputField::MoveCaret(int to, bool shift) { SetSelection(shift ? anchor_ : to, to); }

// The label shows the new text before handlers run, and is refreshed again for whatever they
// altered.
void InputField::Changed() {
    RefreshLabel();
    onValueChanged(text_);
    RefreshLabel();
}

void InputField::RefreshLabel() {
    bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
    if (Label* label = textComponent_.Get()) {
        // Typed tags must appear as plain characters, and carets are counted in shown characters.
        label->richText = false;
        // One star per code point keeps caret positions valid in masked text.
        label->text = masked ? std::string(chars_.size(), '*') : text_;
        bool blinkOn = std::fmod(Time::realtimeSinceStartup(), 1.0f) < 0.55f;
        label->caret = focused_ ? std::optional<CaretMark>(CaretMark{caret_, anchor_, blinkOn}) : std::nullopt;
    }
    if (Label* hint = placeholder_.Get()) hint->gameObject().SetActive(chars_.empty() && !focused_);
}

}  // namespace holdout
