/*
 * Checks the waiting indicator, which keeps one cell per key and shows or hides it on request.
 * Show makes a cell under the given parent the first time and reuses it later, Hide only changes
 * its status, and HasOpenedUI tells whether a cell is showing. The static ShowFor and HideFor work
 * out the key from a parent or a name before they reach the same cells.
 */
#include <gtest/gtest.h>

#include "net/common/WaittingUI.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace holdout {
namespace {

struct WaittingUITest : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    WaittingUI* ui = nullptr;

    // The scene must be loaded before the indicator is made, as the indicator is an object in the
    // active scene.
    void SetUp() override {
        engine.scenes().Register({"Menu", 0, {}});
        engine.scenes().LoadSceneNow("Menu");
        scene = engine.scenes().activeScene();
        ui = &scene->CreateObject("WaittingUI").AddComponent<WaittingUI>();
    }
};

TEST_F(WaittingUITest, CellsAreMadeOnceAndKeepTheirFirstParent) {
    GameObject& deposit = scene->CreateObject("DepositInfoUI");
    GameObject& other = scene->CreateObject("Other");
    EXPECT_FALSE(ui->transform().Find("CellTemp")->gameObject().activeSelf()) << "the template stays hidden";

    ui->Show("pay", &deposit.transform(), "Connecting");
    const WaittingCell* cell = ui->Find("pay");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gob->name(), "Waitting_DepositInfoUI");
    EXPECT_EQ(cell->status, 1);
    EXPECT_TRUE(cell->text->activeSelf());
    EXPECT_EQ(cell->description, "Connecting");
    EXPECT_TRUE(ui->HasOpenedUI());

    ui->Hide("pay");
    ui->Hide("never-shown");  // ignored
    EXPECT_EQ(cell->status, 0);
    EXPECT_FALSE(ui->HasOpenedUI());

    // The same key with another parent gets the old cell back, still under its first parent; only
    // the text is updated.
    ui->Show("pay", &other.transform(), "");
    EXPECT_EQ(ui->Find("pay"), cell);
    EXPECT_EQ(cell->gob->transform().parent(), &deposit.transform());
    EXPECT_FALSE(cell->text->activeSelf()) << "no text: no description line";
}

TEST_F(WaittingUITest, AParentKeyedCellAndTheRequestEntries) {
    GameObject& card = scene->CreateObject("CreditCardUI");
    // With a parent given, the key is the parent's object name and the passed name is not used.
    WaittingUI::ShowFor(ObjectRef(card), "ignored-name", ObjectRef(), "Paying");
    EXPECT_EQ(ui->Find("ignored-name"), nullptr) << "the parent's name wins";
    ASSERT_NE(ui->Find("CreditCardUI"), nullptr);
    EXPECT_EQ(ui->Find("CreditCardUI")->gob->transform().parent(), &card.transform());

    WaittingUI::ShowFor(ObjectRef(), "PayC_Deposit", ObjectRef(), "");
    EXPECT_EQ(ui->Find("PayC_Deposit")->gob->transform().parent(), &ui->transform())
        << "no parent: under the indicator";
    // Hiding follows the same key rule as showing, so the card alone is enough to find its cell.
    WaittingUI::HideFor(ObjectRef(card), "");
    WaittingUI::HideFor(ObjectRef(), "PayC_Deposit");
    EXPECT_FALSE(ui->HasOpenedUI());
    // Neither a parent nor a name leaves no key, so no cell may open.
    WaittingUI::ShowFor(ObjectRef(), "", ObjectRef(), "nothing to show");
    EXPECT_FALSE(ui->HasOpenedUI());
}

TEST_F(WaittingUITest, ACellWhoseParentWentWithItsSceneIsMadeAgain) {
    GameObject& panel = scene->CreateObject("Panel");
    ui->Show("busy", &panel.transform(), "");
    Destroy(panel);
    // The step lets the destruction finish. The cell went with its parent, so the next Show must
    // notice the dead object and build a new one under NextPanel.
    engine.Step(0.1);
    GameObject& next = scene->CreateObject("NextPanel");
    ui->Show("busy", &next.transform(), "");
    EXPECT_TRUE(ui->Find("busy")->gob.Alive());
    EXPECT_EQ(ui->Find("busy")->gob->transform().parent(), &next.transform());
}

}  // namespace
}  // namespace holdout
