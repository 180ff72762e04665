/*
 * Feeds text and keys to a focused input field and checks its text, its caret and the label that
 * shows it. Input goes through the event system to the field that has the focus, so the fixture
 * clicks the field once it is built. Filters, content types and the character limit decide what
 * enters the text; change listeners then see the result and may rewrite it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

struct InputFieldFixture : UiFixture {
    InputField* field = nullptr;
    Label* shown = nullptr;
    std::string ended;  // outlives the field: its shutdown still ends the edit
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& o = CreateUiObject("if_Email", canvas->transform(), {400, 60});
        o.AddComponent<Image>();
        field = &o.AddComponent<InputField>();
        GameObject& text = CreateUiObject("Text", o.transform(), {380, 60});
        shown = &text.AddComponent<Label>();
        field->SetTextComponent(shown);
        Focus();
    }
    void Focus() { ASSERT_EQ(InputDriver(*events).Click(field->gameObject()), ""); }
    void Type(const char* text) { events->TextInput(text); }
};

using InputFieldEditing = InputFieldFixture;

TEST_F(InputFieldEditing, FilterMayRejectOrChangeEachTypedCharacter) {
    // The e-mail rule of the card form: lower-case what it keeps, refuse the rest.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '@' || c == '_' || c == '-';
        return ok ? c : 0;
    };
    std::vector<std::string> changes;
    field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    // Of the eleven characters the space, the ! and the newline are dropped; the other eight stay,
    // each raising one change.
    Type("Ab c!@X.io\n");
    EXPECT_EQ(field->text(), "abc@x.io");
    EXPECT_EQ(changes.size(), 8u);
    EXPECT_EQ(field->caretPosition(), 8);
    EXPECT_EQ(shown->text, "abc@x.io");
}

TEST_F(InputFieldEditing, CaretSelectionBackspaceAndDelete) {
    // é is two bytes in UTF-8 but one step of the caret, hence 5 and not 6.
    Type("héllo");
    EXPECT_EQ(field->caretPosition(), 5);
    events->KeyDown(Key::Backspace);
    events->KeyDown(Key::Home);
    events->KeyDown(Key::Delete);
    EXPECT_EQ(field->text(), "éll");
    // With true the caret drags a selection along: the two steps select "él" of "éll", and the X
    // takes its place.
    events->KeyDown(Key::Right, true);
    events->KeyDown(Key::Right, true);
    Type("X");  // replaces the selection
    EXPECT_EQ(field->text(), "Xl");
    EXPECT_EQ(field->caretPosition(), 1);
    field->SetCaretPosition(99);
    EXPECT_EQ(field->caretPosition(), 2);
    events->KeyDown(Key::SelectAll);
    events->KeyDown(Key::Backspace);
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldEditing, LimitReadOnlyContentTypesAndMasking) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    };
    for (Case c : {Case{ContentType::IntegerNumber, "-12-a3", "-123"}, Case{ContentType::DecimalNumber, "1.2.3", "1.23"},
                   Case{ContentType::Alphanumeric, "a b_1", "ab1"}, Case{ContentType::Pin, "12ab34", "1234"},
                   Case{ContentType::Standard, "a\tb\x7f", "ab"}}) {
        // Each case starts from empty text, as a rule may depend on what is already there: a minus
        // is kept only in front, and a second dot is refused.
        field->SetText("");
        field->contentType = c.type;
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    field->SetText("");
    field->contentType = ContentType::Password;
    field->characterLimit = 5;
    Type("secret!");
    EXPECT_EQ(field->text(), "secre");
    EXPECT_EQ(shown->text, "*****");
    // The limit holds for SetText as well as for typing. Masking changes the label alone, never
    // text().
    field->SetText("1234567");
    EXPECT_EQ(field->text(), "12345");
    field->readOnly = true;
    events->KeyDown(Key::Backspace);
    Type("x");
    EXPECT_EQ(field->text(), "12345");
    // A show-password toggle redraws at once, not at the next frame.
    field->contentType = ContentType::Standard;
    field->ForceLabelUpdate();
    EXPECT_EQ(shown->text, "12345");
}

TEST_F(InputFieldEditing, ChangeHandlerMayRewriteTextAndMoveTheCaret) {
    // Card-number grouping: digits in fours, caret kept behind what was typed.
    int lastLength = 0;
    // Only growth is regrouped. Otherwise deleting the space of "1234 " would bring it straight
    // back.
    field->onValueChanged.Add([&](const std::string& t) {
        if (static_cast<int>(t.size()) > lastLength) {
            std::string digits, grouped;
            for (char ch : t)
                if (ch != ' ') digits += ch;
            for (std::size_t i = 0; i < digits.size(); ++i) {
                grouped += digits[i];
                if (i % 4 == 3) grouped += ' ';
            }
            // After the 4 is typed, t is "1234" with the caret at 4 and grouped is "1234 ", so the
            // caret goes to 5. SetText has to come before SetCaretPosition, since a caret past the
            // end is pulled back to the text's length.
            int caret = field->caretPosition() + static_cast<int>(grouped.size() - t.size());
            field->SetText(grouped);
            field->SetCaretPosition(caret);
        }
        lastLength = static_cast<int>(field->text().size());
    });
    Type("123456");
    EXPECT_EQ(field->text(), "1234 56");
    EXPECT_EQ(field->caretPosition(), 7);
}

TEST_F(InputFieldEditing, PressElsewhereEndsTheEdit) {
    field->onEndEdit.Add([&](const std::string& t) { ended = t; });
    Type("ab");
    ASSERT_TRUE(field->isFocused());
    Tap(Px({0, -300}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "ab");
    Type("c");  // not focused: ignored
    EXPECT_EQ(field->text(), "ab");
    // Unlike a bare text event, the driver's Type reaches a field that has lost the focus, and its
    // text goes on the end.
    EXPECT_EQ(InputDriver(*events).Type(field->gameObject(), "cd"), "");
    EXPECT_EQ(field->text(), "abcd");
}

}  // namespace
}  // namespace holdout::testing
