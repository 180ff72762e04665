// Validated card fields in a real window: every character is an SDL text event that goes the
// whole way through the window's input, the event system and the field's filter and formatting.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "net/common/LocalClock.h"
#include "payment/CardFieldParts.h"
#include "payment/CardNumberText.h"
#include "payment/NoticeInputField.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/sdl/Window.h"
#include "platform/ui/ScreenPoint.h"

namespace holdout::testing {
namespace {

// Holds a scene with five validated fields in a real window. The fields are created by the scene's
// builder, so they are null until LoadSceneNow has run, and the frame after it comes before any
// click.
struct CardFieldsWindow : ::testing::Test {
    Engine engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<NoticeInputField> number, date, cvc, email, name;  // let go before the window and engine

    void SetUp() override {
        std::string error;
        window = Window::Open(engine, {}, error);
        ASSERT_TRUE(window) << error;
        engine.scenes().Register({"CardFields", 0, [this](Scene& s) { BuildPanel(s); }});
        ASSERT_TRUE(engine.scenes().LoadSceneNow("CardFields"));
        Frame();
    }

    // A small panel of the card fields, as the card form will stack them.
    void BuildPanel(Scene& scene) {
        GameObject& canvas = CreateCanvas(scene, "Canvas");
        GameObject& panel = CreateUiObject("panel_Card", canvas.transform(), {640, 700});
        panel.AddComponent<Image>("ui/panel_dark");
        auto field = [&](const char* element, const char* title, NIFType mode, float y) {
            // The element belongs to the scene, while the object that validates it belongs to the
            // fixture.
            GameObject& e = MakeCardFieldElement(panel.transform(), element, {0, y});
            return std::make_unique<NoticeInputField>(e.transform(), title, mode);
        };
        number = field("InputField_Number", "Card Number", NIFType::CardNumber, 256);
        date = field("InputField_Date", "Vaild Thru", NIFType::CreditDate, 128);
        cvc = field("InputField_CVC", "CVC", NIFType::CVC, 0);
        name = field("InputField_First", "First Name", NIFType::EnName, -128);
        email = field("InputField_Email", "Email", NIFType::Email, -256);
        email->InputClearNotice = false;
    }

    void Frame() { window->Frame(1.0 / 60); }
    // Takes a point with y counted from the bottom, as the UI does, and turns it over for SDL,
    // which counts from the top: on a screen 720 high, y 700 becomes 20.
    void PushMouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window->sdlWindow());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(at.x);
        e.button.y = Screen::height() - static_cast<int>(at.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Press and release go into separate frames, so the event system sees the button down before
    // it sees it up. The field must have a centre on the screen, as the result is dereferenced. A
    // real keyboard yields text events only while SDL's text input is on, so that is checked along
    // with the focus.
    void Focus(NoticeInputField& field) {
        Vec2 centre = *ScreenCentreOf(*field.gameObject());
        PushMouse(SDL_MOUSEBUTTONDOWN, centre);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, centre);
        Frame();
        ASSERT_TRUE(field.inputField->isFocused());
        ASSERT_TRUE(SDL_IsTextInputActive());
    }
    // One SDL text event and one frame per character, as a player types.
    void TypeEach(NoticeInputField& field, const std::string& text) {
        Focus(field);
        for (char c : text) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.windowID = SDL_GetWindowID(window->sdlWindow());
            // Each event carries a single byte, so the text must be plain ASCII; a longer UTF-8
            // character would be split over several events.
            e.text.text[0] = c;
            ASSERT_EQ(SDL_PushEvent(&e), 1);
            Frame();
        }
    }
    static int Caret(const NoticeInputField& field) { return field.inputField->caretPosition(); }
};

TEST_F(CardFieldsWindow, SixteenTypedDigitsShowAsFourGroupsWithTheCaretAtTheEnd) {
    TypeEach(*number, kTestVisa16);
    const std::string grouped = "4111 1111 1111 1111 ";
    // Compared inside EXPECT_TRUE with a masked message, because EXPECT_EQ would print the whole
    // card number on failure.
    EXPECT_TRUE(number->Value() == grouped) << Masked(number->Value());
    // Sixteen digits and a space after each of the four groups, the last included, make 20.
    EXPECT_EQ(Caret(*number), 20);
    EXPECT_TRUE(number->ToCardNumber() == kTestVisa16) << Masked(number->ToCardNumber());
    EXPECT_TRUE(number->CheckCardNumber(true));
    EXPECT_TRUE(number->noticePanel->gob_r->activeSelf());
}

TEST_F(CardFieldsWindow, ExpiryDatesFormatAsTheyAreTyped) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // No month starts with 5, so it is padded to "05" and gets its slash. A 1 may still become 10,
    // 11 or 12, so it waits, and the 3 is refused because there is no month 13. In the last case
    // the slash goes in after 12, ahead of the year.
    for (Case c : {Case{"5", "05/"}, Case{"13", "1"}, Case{"122030", "12/2030"}}) {
        // Empties the field of the previous case's text, which the new characters would otherwise
        // join.
        date->Value("");
        TypeEach(*date, c.typed);
        EXPECT_EQ(date->Value(), c.shown) << "typed " << c.typed;
        // Characters the formatting adds must move the caret too: typing "5" leaves it at 3, not
        // 1.
        EXPECT_EQ(Caret(*date), static_cast<int>(date->Value().size())) << "typed " << c.typed;
    }
}

TEST_F(CardFieldsWindow, CapitalsInTheEmailBecomeLowerCaseAndTheCvcRefusesLetters) {
    TypeEach(*email, "Ann.LEE@Mail.COM");
    EXPECT_EQ(email->Value(), "ann.lee@mail.com");
    EXPECT_TRUE(email->CheckEmail(true));
    // Six characters are sent and the three letters are dropped one by one, leaving the digits in
    // order.
    TypeEach(*cvc, "1a2BC3");
    EXPECT_EQ(cvc->Value(), "123");
}

// The panel with a wrong and a right field: the wrong card number carries the red mark and its
// message, the good date and e-mail the green mark. HOLDOUT_KEEP_SCREENSHOT keeps the picture.
TEST_F(CardFieldsWindow, WrongAndRightFieldsShowTheirMarks) {
    // The last digit is 2 instead of the test card's 1, which raises the Luhn sum from 30 to 31,
    // no longer a multiple of ten.
    TypeEach(*number, "4111111111111112");
    // Worked out from the clock so that the date stays in the future. tm_year counts from 1900, so
    // a value of 125 gives "122028", shown as "12/2028", seven characters.
    TypeEach(*date, "12" + std::to_string(LocalClock::Now().tm_year + 1900 + 3));
    TypeEach(*name, "Ann");
    TypeEach(*email, "ann@mail.com");
    EXPECT_FALSE(number->CheckCardNumber(true));
    EXPECT_TRUE(date->CheckDateLen7(true));
    EXPECT_TRUE(name->CheckFirstName(true));
    EXPECT_TRUE(email->CheckEmail(true));
    EXPECT_TRUE(number->noticePanel->gob_w->activeSelf());
    EXPECT_EQ(number->noticePanel->text_desc->text, NoticeInputField::kCardNumberMessage);
    EXPECT_TRUE(date->noticePanel->gob_r->activeSelf());

    // The process id keeps test runs going on at the same time from sharing one picture.
    auto path = std::filesystem::temp_directory_path() / ("holdout-card-fields-" + std::to_string(::getpid()) + ".png");
    window->Screenshot(path.string());
    // One more frame is run between asking for the screenshot and loading its file.
    Frame();
    SDL_Surface* image = IMG_Load(path.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform. At four bytes
    // a pixel the rows have no padding, so the loop can run through the picture as one array.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    int red = 0, green = 0;
    auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    for (int i = 0; i < rgba->w * rgba->h; ++i) {
        const Uint8* p = pixels + 4 * i;
        // Only exact matches count, so edge pixels blended with the background are left out and
        // the totals are checked against lower bounds.
        if (p[0] == 211 && p[1] == 47 && p[2] == 47) ++red;
        if (p[0] == 46 && p[1] == 160 && p[2] == 67) ++green;
    }
    EXPECT_GT(red, 400);        // one wrong mark
    EXPECT_GT(green, 3 * 400);  // three right marks
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    // overwrite_existing lets a repeated run replace the kept picture, where copy_file would
    // otherwise throw.
    if (const char* keep = std::getenv("HOLDOUT_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace holdout::testing
