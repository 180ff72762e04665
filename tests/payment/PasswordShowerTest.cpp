/*
 * Builds a password field with a show and a hide button beneath it and attaches a PasswordShower
 * to it. Pressing a button switches the field between masked and plain text and swaps which button
 * is active. The shower must live as long as the toggle is wanted, since its listeners go with it.
 */
#include <gtest/gtest.h>

#include "payment/PasswordShower.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFixture.h"

namespace holdout::testing {
namespace {

struct PasswordShowerFixture : UiFixture {
    InputField* field = nullptr;
    Label* shown = nullptr;
    Button* show = nullptr;
    Button* hide = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        GameObject& element = CreateUiObject("if_Password", canvas->transform(), {400, 60});
        field = &element.AddComponent<InputField>();
        field->contentType = ContentType::Password;
        GameObject& text = CreateUiObject("Text", element.transform(), {300, 60});
        shown = &text.AddComponent<Label>();
        // The label receives the text as it is drawn, so the tests can read the mask from it while
        // the field itself keeps "secret".
        field->SetTextComponent(shown);
        show = &MakeButton("OnShowPSW", {170, 0}, {50, 50}, &element.transform());
        hide = &MakeButton("OnHidePSW", {170, 0}, {50, 50}, &element.transform());
        field->SetText("secret");
    }
};

using PasswordShowerToggle = PasswordShowerFixture;

TEST_F(PasswordShowerToggle, ShowAndHideSwapTheButtonsAndTheMaskAtOnce) {
    PasswordShower shower(*field);
    // The shower was given only the field, so it has to find the button beneath it.
    EXPECT_EQ(shower.gob_showpsw.Get(), &show->gameObject());
    show->Press();
    EXPECT_FALSE(show->gameObject().activeSelf());
    EXPECT_TRUE(hide->gameObject().activeSelf());
    EXPECT_EQ(shown->text, "secret");
    hide->Press();
    EXPECT_TRUE(show->gameObject().activeSelf());
    EXPECT_FALSE(hide->gameObject().activeSelf());
    // One asterisk for each of the six letters, and the label changes without a frame in between.
    EXPECT_EQ(shown->text, "******");
}

TEST_F(PasswordShowerToggle, AGoneShowerLeavesTheButtonsInert) {
    { PasswordShower shower(field->gameObject().transform()); }
    // The shower above is already gone when its block ends. Its listener has to be gone too, or
    // this press would call into a destroyed object.
    show->Press();
    EXPECT_EQ(field->contentType, ContentType::Password);
    EXPECT_TRUE(show->onClick.Empty());
}

}  // namespace
}  // namespace holdout::testing
