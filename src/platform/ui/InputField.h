#pragma once
// A single-line text entry. A press focuses it; typed characters pass the content type's rule,
// or the `onValidateInput` filter when one is set, which may change a character or reject it
// (by returning 0). Backspace, Delete, arrows, Home and End edit and move the caret; Shift with an
// arrow selects. `onValueChanged` follows every change; a handler may rewrite the text and move
// the caret. Positions count characters, not bytes.

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace holdout {

class Label;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

class InputField final : public Selectable, public PointerDownHandler, public SelectHandler, public TextInputHandler {
public:
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(char32_t character) override;
    void OnKey(Key key, bool shift) override;

    const std::string& text() const { return text_; }
    // Cut to the length limit; raises onValueChanged when it changes.
    void SetText(const std::string& text);
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    void SetSelection(int anchor, int caret);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Redraws the label at once, e.g. after the content type changed between masked and plain.
    void ForceLabelUpdate() { RefreshLabel(); }
    void SetTextComponent(Label* label) { textComponent_.Reset(label); }
    Label* textComponent() const;
    void SetPlaceholder(Label* label) { placeholder_.Reset(label); }

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;
    bool sensitive = false;  // card data: whatever describes the screen shows the text masked
    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    char32_t Validate(char32_t c) const;
    bool BuiltInAccepts(char32_t c) const;
    void Insert(char32_t c);
    void EraseSelectionOr(int from, int to);
    void Changed();
    void MoveCaret(int to, bool shift);
    void RefreshLabel();

    std::u32string chars_;
    std::string text_;  // chars_ in UTF-8, kept in step
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    Ref<Label> textComponent_;
    Ref<Label> placeholder_;
};

}  // namespace holdout
