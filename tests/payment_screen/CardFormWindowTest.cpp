// The card form in a real window at a desktop's and a wide phone's size: every press and every
// character is an SDL event. The focused field stays above the on-screen keyboard's area, and a
// card typed in full enables Confirm. HOLDOUT_SCREENSHOT_DIR keeps the pictures
// (card_form_<width>.png empty, card_form_marks_<width>.png with a wrong and right fields).

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/scenes/CardFormScreen.h"
#include "net/common/LocalClock.h"
#include "payment/CardNumberText.h"
#include "payment/CreditCardUI.h"
#include "payment/FocusedFieldScroll.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/device/AppFocus.h"
#include "platform/render/Screen.h"
#include "platform/sdl/Window.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoint.h"
#include "platform/ui/ScrollRect.h"

namespace holdout::testing {
namespace {

struct Size {
    int width, height;
};

// The window is opened on the engine, so the engine is declared first: members are destroyed in
// reverse order, and the window goes before the engine it was given.
struct CardFormWindow : ::testing::TestWithParam<Size> {
    Engine engine;
    std::unique_ptr<Window> window;

    void SetUp() override {
        WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        std::string error;
        // Open reports a failure through a null pointer and the error text. A fatal failure in
        // SetUp also keeps the test body from running, so the tests may use window and form()
        // unchecked.
        window = Window::Open(engine, options, error);
        ASSERT_TRUE(window) << error;
        engine.AddSystem<TweenSystem>();
        engine.scenes().Register({"CardForm", 0, [](Scene& s) { BuildCardFormScreen(s); }});
        ASSERT_TRUE(engine.scenes().LoadSceneNow("CardForm"));
        Frame();
        Commodity pack;
        pack.id = 3;
        pack.amount = 9.99;
        pack.productId = "30000COINS";
        form().Show(pack);
        Frames(5);
    }

    // Instance() is dereferenced without a check, so this may be called only once the CardForm
    // scene is loaded.
    CreditCardUI& form() { return *CreditCardUI::Instance(); }
    void Frame() { window->Frame(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // SDL copies the event into its queue and returns 1, 0 when a filter drops it, or a negative
    // number on error. A failed ASSERT leaves this helper only; the caller carries on. Nothing
    // reacts until a later Frame() lets the window read the queue.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window->sdlWindow());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(at.x);
        // SDL counts y downwards from the top edge, while screen points here count upwards from
        // the bottom. In a window 720 high, a point at y 700 becomes 20.
        e.button.y = Screen::height() - static_cast<int>(at.y);
        Push(e);
    }
    // Press and release go out in separate frames, so the interface sees the button held for a
    // frame before it comes up. A target without a screen centre fails here and nothing is
    // pressed.
    void Tap(GameObject& target) {
        std::optional<Vec2> centre = ScreenCentreOf(target);
        ASSERT_TRUE(centre) << target.Path() << " is not on the screen";
        Mouse(SDL_MOUSEBUTTONDOWN, *centre);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, *centre);
        Frame();
    }
    // Taps the field, lets the form glide, then types one SDL text event a frame.
    void Type(NoticeInputField& field, const std::string& text) {
        // A failure inside Tap returns to this point, so the focus check that follows is what
        // stops the text from being typed at a field that never opened.
        Tap(*field.gameObject());
        ASSERT_TRUE(field.inputField->isFocused()) << field.gameObject()->Path();
        ASSERT_TRUE(SDL_IsTextInputActive());
        // 40 frames are about 0.67 s, the time allowed for the glide before the positions are
        // measured.
        Frames(40);
        ExpectAboveTheKeyboard(field);
        for (char c : text) {
            // The event starts zeroed, so the one character written to text[0] is already followed
            // by its terminator. This works for ASCII text; a longer UTF-8 character would be
            // split over several events.
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.windowID = SDL_GetWindowID(window->sdlWindow());
            e.text.text[0] = c;
            Push(e);
            Frame();
        }
    }
    // The field, its title and its notice between the keyboard's top edge and the view's top edge.
    void ExpectAboveTheKeyboard(NoticeInputField& field) {
        FocusedFieldScroll& scroll = *form().scrollRect->gameObject().GetComponent<FocusedFieldScroll>();
        Rect view = form().scrollRect->gameObject().GetComponent<RectTransform>()->ScreenRect();
        // reach is in the form's own units and the rectangles are in screen pixels, so it is
        // multiplied by the parent's scale. With a reach of 40 and a unit of 1.5 the field needs
        // 60 pixels free below and above it.
        float unit = field.rectTransform()->ParentFrame().unit.y;
        Rect r = field.rectTransform()->ScreenRect();
        // The keyboard covers a share of the screen from the bottom up: a share of 0.5 on a 720
        // high screen puts its top edge at 360. The comparisons below allow one pixel for
        // rounding.
        float keyboardTop = scroll.keyboardShare * static_cast<float>(Screen::height());
        EXPECT_GE(r.min.y - scroll.reach * unit, keyboardTop - 1) << field.gameObject()->name();
        EXPECT_LE(r.max.y + scroll.reach * unit, view.max.y + 1) << field.gameObject()->name();
    }
    void Save(const std::string& name) {
        const char* dir = std::getenv("HOLDOUT_SCREENSHOT_DIR");
        // Without the variable nothing is saved and the frame below is not run either, so a test
        // must not depend on an exact frame count across a Save.
        if (!dir) return;
        window->Screenshot((std::filesystem::path(dir) / (name + "_" + std::to_string(GetParam().width) + ".png")).string());
        Frame();
    }
};

TEST_P(CardFormWindow, EachFocusedFieldStaysAboveTheKeyboardAndAFullCardEnablesConfirm) {
    Save("card_form");
    EXPECT_FALSE(form().btn_confirm->interactable());
    // The year comes from the clock because a fixed one would some day be in the past. tm_year
    // counts from 1900: 125 gives 2028, and the remainder by 100 gives the two digits "28".
    std::string year = std::to_string((LocalClock::Now().tm_year + 1900 + 3) % 100);
    Type(*form().if_cardnumber, kTestVisa16);
    // Typed without the slash; the check further down expects the field to have put it in after
    // the month.
    Type(*form().if_carddate, "12" + year);
    Type(*form().if_cardcvc, "7391");
    Type(*form().if_firstname, "Ann");
    Type(*form().if_lastname, "Lee");
    Type(*form().if_email, "Ann.Lee@Mail.com");
    // EXPECT_TRUE with a masked message keeps the full number out of the test log, which EXPECT_EQ
    // would print. The expected text ends in a space because one follows every group of four
    // digits, the last group too: 16 digits and 4 spaces.
    EXPECT_TRUE(form().if_cardnumber->Value() == "4111 1111 1111 1111 ") << Masked(form().if_cardnumber->Value());
    EXPECT_EQ(form().if_carddate->Value(), "12/" + year);
    EXPECT_EQ(form().if_email->Value(), "ann.lee@mail.com");
    EXPECT_TRUE(form().btn_confirm->interactable());

    // A press outside the fields lets the keyboard go; the form settles back to its own height.
    form().if_email->inputField->DeactivateInputField();
    Frames(60);
    EXPECT_NEAR(form().scrollRect->content()->size().y, form().srcContentHeight, 0.01f);
}

TEST_P(CardFormWindow, AWrongAndRightFieldsShowTheirMarks) {
    // The last digit breaks the Luhn checksum: the digits of 4111111111111111 sum to 30, and
    // ending in 2 makes it 31, which is not a multiple of ten. Values are set directly here, so no
    // field takes the focus.
    form().if_cardnumber->Value("4111111111111112");
    form().if_carddate->Value("12/" + std::to_string(LocalClock::Now().tm_year + 1900 + 3));
    form().if_firstname->Value("Ann");
    // The part after the @ has no dot, and that is enough for the wrong mark.
    form().if_email->Value("ann@mail");
    Frames(3);
    EXPECT_TRUE(form().if_cardnumber->noticePanel->gob_w->activeSelf());
    EXPECT_TRUE(form().if_carddate->noticePanel->gob_r->activeSelf());
    EXPECT_TRUE(form().if_firstname->noticePanel->gob_r->activeSelf());
    EXPECT_TRUE(form().if_email->noticePanel->gob_w->activeSelf());
    Save("card_form_marks");
    Tap(form().if_cardcvc->transform()->Find("Title/HelpBtn")->gameObject());
    Frames(30);
    EXPECT_TRUE(form().tf_floatCVC->gameObject().activeSelf());
    Save("card_form_cvc_help");
}

// The window's focus is the game's presence: lost and regained, each change is told once, and
// another window's focus is not ours.
TEST_P(CardFormWindow, TheWindowTellsWhenTheGameLeavesAndComesBack) {
    std::vector<bool> heard;
    // The handler holds heard by reference, and the event is reached through a static call and is
    // not owned by the test. It has to be removed before heard goes out of scope.
    Event<bool>::Id id = AppFocus::onApplicationPause().Add([&](bool paused) { heard.push_back(paused); });
    auto windowEvent = [&](Uint8 what, Uint32 windowId) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = windowId;
        Push(e);
    };
    Uint32 ours = SDL_GetWindowID(window->sdlWindow());
    // An id that differs from our window's, so the loss must go unheard.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, ours + 1);
    Frame();
    EXPECT_TRUE(heard.empty());
    // Losing the focus and being minimised are two events but one departure, and the pair that
    // follows is one return. Four events therefore give just true, then false.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, ours);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED, ours);
    Frame();
    windowEvent(SDL_WINDOWEVENT_RESTORED, ours);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, ours);
    Frame();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    AppFocus::onApplicationPause().Remove(id);
}

// The last argument builds test names such as 1280x720. GoogleTest accepts only letters, digits
// and underscores in them, hence the x between the numbers.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, CardFormWindow, ::testing::Values(Size{1280, 720}, Size{2340, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
}  // namespace holdout::testing
