/*
 * Checks how a loadout string becomes a row of tower buttons. The string is first read into tower
 * numbers, as a plain function; then the bar is laid out on a canvas with ten buttons, and their
 * visibility, order, spacing and parents are compared.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "level/TowerBar.h"

namespace holdout::testing {
namespace {

TEST(Loadout, CharactersNameTowersInLoadoutOrder) {
    struct Case {
        const char* numberGun;
        std::vector<int> towers;
    };
    // Each character is one slot: '1' to '9' name towers 1 to 9, 'a' is tower 10, and '0' or an
    // unknown character is skipped. Skipped characters still use up a slot, so "1a2345" loses its
    // 5 as the sixth character.
    const Case cases[] = {
        {"10000", {1}},
        {"3a100", {3, 10, 1}},
        {"98765", {9, 8, 7, 6, 5}},
        {"00000", {}},
        {"", {}},
        {"1a2345", {1, 10, 2, 3, 4}},  // only the five loadout slots count
        {"11a0A", {1, 10}},            // a tower twice shows once; 'A' is no tower
        {"x-9 b", {9}},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadoutTowers(c.numberGun), c.towers) << c.numberGun;
}

struct Bar : EngineFixture {
    // Tower n sits at index n - 1, which is why the tests subtract 1 throughout.
    std::array<ObjectRef, 10> buttons;
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& canvas = CreateCanvas(*scene, "HUD");
        for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = &CreateUiObject("Gun" + std::to_string(i + 1), canvas.transform(), {100, 100});
    }
    float X(int tower) const { return buttons[static_cast<std::size_t>(tower - 1)]->GetComponent<RectTransform>()->anchoredPosition.x; }
};

TEST_F(Bar, ShowsTheLoadoutsButtonsSideBySideAndHidesTheRest) {
    ShowTowerBar(buttons, "3a100");
    for (int tower = 1; tower <= 10; ++tower)
        EXPECT_EQ(buttons[static_cast<std::size_t>(tower - 1)]->activeSelf(), tower == 1 || tower == 3 || tower == 10) << tower;
    // The loadout reads 3, 10, 1, so the row follows the string and not the tower numbers; the
    // middle one lands at 0.
    EXPECT_LT(X(3), X(10));
    EXPECT_LT(X(10), X(1));
    EXPECT_FLOAT_EQ(X(10), 0) << "the row is centred";
    EXPECT_FLOAT_EQ(X(1) - X(10), X(10) - X(3));

    // The same buttons are used again, so an empty loadout must also hide those shown before.
    ShowTowerBar(buttons, "00000");
    for (const ObjectRef& button : buttons) EXPECT_FALSE(button->activeSelf());
}

TEST_F(Bar, TheFirstHalfRoundedUpGoesOnTheFirstGroupInTheSamePlaces) {
    Transform& canvas = *buttons[0]->transform().parent();
    const std::array<ObjectRef, 2> groups{&CreateUiObject("GunsLeft", canvas, {0, 0}), &CreateUiObject("GunsRight", canvas, {0, 0})};
    ShowTowerBar(buttons, "12345");
    // The places are noted before any groups are used, as the measure for the second layout.
    const float alone[] = {X(1), X(2), X(3), X(4), X(5)};
    ShowTowerBar(buttons, "12345", groups);
    for (int tower = 1; tower <= 5; ++tower) {
        const Transform* group = buttons[static_cast<std::size_t>(tower - 1)]->transform().parent();
        // Five towers split as 3 and 2: towers 1 to 3 go under the first group, 4 and 5 under the
        // second.
        EXPECT_EQ(group, &groups[tower <= 3 ? 0 : 1]->transform()) << tower;
        EXPECT_FLOAT_EQ(X(tower), alone[tower - 1]) << tower;
    }
}

}  // namespace
}  // namespace holdout::testing
