/*
 * Builds achievement panels by hand and checks the order, texts and payout of their rows, and the
 * badge that counts rewards ready to collect. The tests write progress into the profile store
 * first, then build a hidden panel, wire its fields and open it. Row order is read back from the
 * children of the scroll object, so moving a row in the scene changes the result. The last test
 * takes its panel from the menu's own builder and compares it with the full achievement list.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes/AchievementRows.h"
#include "app/scenes/AchievementsPanel.h"
#include "level/GameManagerBehavior.h"
#include "menus/AchiementItem.h"
#include "menus/Achievements.h"
#include "menus/MenusFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

struct AchievementsPanel : testing::MenusFixture {
    // A row's Id is its position here, and "Achi" followed by that number is the key marking its
    // reward as collected. Moving an entry therefore changes the ids, keys and expected orders in
    // the tests below.
    const std::vector<Achievement> list{
        {"Kill", "golems", "KillGolem", 50, 10},
        {"Slay", "mystics", "KillMystic", 70, 10},
        {"Clear", "levels", "CountLevelPass", 90, 3},
    };

    // A hidden panel over `list`, with rows of labels and a collect button.
    Achievements& MakePanel() {
        // The root is hidden before the component is added and stays so until Open, so the panel
        // first opens with its references and list in place.
        GameObject& root = CreateUiObject("panel_Achievement", scene->CreateObject("Canvas").transform());
        root.SetActive(false);
        Achievements& panel = root.AddComponent<Achievements>();
        panel.panel_Achievements = &root;
        panel.panel_AchiScroll = CreateUiObject("panel_AchiScroll", root.transform()).GetComponent<RectTransform>();
        panel.btn_Back = &AddButton("btn_Back", &root.transform());
        panel.achi = list;
        // The row factory captures the fixture because AddButton is its member, so it may run only
        // while the fixture is alive.
        panel.AchievementItem = [this](Transform& parent) -> AchiementItem& {
            GameObject& row = CreateUiObject("AchievementItem", parent);
            AchiementItem& item = row.AddComponent<AchiementItem>();
            item.text_infor = &CreateUiObject("text_infor", row.transform()).AddComponent<Label>();
            item.text_Name = &CreateUiObject("text_Name", row.transform()).AddComponent<Label>();
            item.text_Money = &CreateUiObject("text_Money", row.transform()).AddComponent<Label>();
            item.btn_Money = &AddButton("btn_Money", &row.transform());
            item.DoneAchi = &CreateUiObject("DoneAchi", row.transform());
            return item;
        };
        return panel;
    }
    void Open(Achievements& panel) {
        panel.gameObject().SetActive(true);
        Frame();
    }
    // Children are taken in scene order, and each one is treated as a row. Nothing else may be put
    // under the scroll object, or Order and Row would read an Id from an object that has none.
    std::vector<AchiementItem*> Rows(const Achievements& panel) const {
        std::vector<AchiementItem*> rows;
        for (Transform* child : panel.panel_AchiScroll->gameObject().transform().children())
            rows.push_back(child->gameObject().GetComponent<AchiementItem>());
        return rows;
    }
    std::vector<int> Order(const Achievements& panel) const {
        std::vector<int> ids;
        for (const AchiementItem* row : Rows(panel)) ids.push_back(row->Id);
        return ids;
    }
    AchiementItem& Row(const Achievements& panel, int id) const {
        for (AchiementItem* row : Rows(panel))
            if (row->Id == id) return *row;
        // There is no row to return a reference to, so a wrong id ends the test with an exception
        // that names it.
        throw std::logic_error("no row " + std::to_string(id));
    }
    static bool Collectable(const AchiementItem& row) { return row.btn_Money->gameObject().activeSelf(); }
    static bool Done(const AchiementItem& row) { return row.DoneAchi->activeSelf(); }
};

TEST_F(AchievementsPanel, RowsShowTheirProgressReadyOnesFirstCollectedOnesLast) {
    ProfileStore::WriteInt("KillGolem", 9);
    ProfileStore::WriteInt("KillMystic", 15);
    ProfileStore::WriteInt("CountLevelPass", 5);
    ProfileStore::WriteInt("Achi2", 1);
    Achievements& panel = MakePanel();
    Open(panel);

    // Row 1 is ready (15 of 10), row 0 is one short (9 of 10) and row 2 is past its goal but
    // already collected, so it goes last.
    EXPECT_EQ(Order(panel), (std::vector<int>{1, 0, 2}));
    struct Case {
        int id;
        std::string text;
        bool collectable, done;
    };
    // Progress is capped at the goal in the text: 15 reads as 10/10 and 5 as 3/3. The collected
    // row shows its done mark and no button.
    for (const Case& c : {Case{0, "Kill <color=yellow>9/10</color> golems", false, false},
                          Case{1, "Slay <color=yellow>10/10</color> mystics", true, false},
                          Case{2, "Clear <color=yellow>3/3</color> levels", false, true}}) {
        const AchiementItem& row = Row(panel, c.id);
        EXPECT_EQ(row.text_infor->text, c.text);
        EXPECT_EQ(row.text_Name->text, list[static_cast<std::size_t>(c.id)].infor1);
        EXPECT_EQ(Collectable(row), c.collectable) << c.id;
        EXPECT_EQ(Done(row), c.done) << c.id;
    }
    EXPECT_EQ(Row(panel, 1).text_Money->text, "70");
}

TEST_F(AchievementsPanel, ARewardIsPaidOnceAndItsRowKeepsItsPlaceUntilANewPanel) {
    ProfileStore::WriteInt("Money", 500);
    ProfileStore::WriteInt("KillMystic", 15);
    Achievements& panel = MakePanel();
    Open(panel);
    AchiementItem& row = Row(panel, 1);
    row.btn_Money->Press();
    // Calling the handler directly gets past the button, so the row itself has to refuse a second
    // payout: 500 + 70 is 570, not 640.
    row.OnClickMoney();  // a late second press
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 570);
    EXPECT_EQ(ProfileStore::ReadInt("Achi1"), 1);
    EXPECT_TRUE(Done(row));
    EXPECT_FALSE(Collectable(row));

    panel.btn_Back->Press();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    Open(panel);
    EXPECT_EQ(Order(panel), (std::vector<int>{1, 0, 2})) << "the list is built once per panel";
    EXPECT_EQ(panel.count, 2);

    // A new panel sorts again from the store. Rows 0 and 2 have no progress and keep their list
    // order, while row 1 is now collected and drops to the end.
    Achievements& fresh = MakePanel();
    Open(fresh);
    EXPECT_EQ(Order(fresh), (std::vector<int>{0, 2, 1}));
}

TEST_F(AchievementsPanel, BadgeCountsReadyRewardsAndRecountsWhenThePanelCloses) {
    ProfileStore::WriteInt("FirstOnApp", 1);
    // One counter is exactly at its goal of 10 and the other is one above; both count as ready.
    // The third achievement has no progress, which gives the badge its "2".
    ProfileStore::WriteInt("KillGolem", 10);
    ProfileStore::WriteInt("KillMystic", 11);
    Achievements& panel = MakePanel();
    GameObject& badge = scene->CreateObject("RedCircle");
    badge.SetActive(false);
    Label& count = scene->CreateObject("Text_Achi", &badge.transform()).AddComponent<Label>();
    GameObject& manager = scene->CreateObject("GameManager");
    manager.SetActive(false);
    GameManagerBehavior& state = manager.AddComponent<GameManagerBehavior>();
    state.panel_Achi = &panel.gameObject();
    state.RedCircle = &badge;
    state.Text_Achi = &count;
    // The manager is activated only after its fields are set, and the wait for the count is
    // measured from here: 0.9 seconds falls short of it, 1.1 seconds is past it.
    manager.SetActive(true);

    RunFor(0.9);
    EXPECT_FALSE(badge.activeSelf()) << "the count waits a second";
    RunFor(0.2);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(count.text, "2");

    Open(panel);
    for (int id : {0, 1}) Row(panel, id).btn_Money->Press();
    panel.btn_Back->Press();
    RunFor(1.1);
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(count.text, "");
}

TEST_F(AchievementsPanel, TheMenusPanelListsEveryAchievementWhenFirstOpened) {
    BuildAchievementsPanel(*scene);
    GameObject* root = nullptr;
    // The panel starts hidden, so it is looked up by name among all the scene's objects.
    for (const auto& object : scene->objects())
        if (object->name() == "panel_Achievement") root = object.get();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    Achievements& panel = *root->GetComponent<Achievements>();
    Open(panel);
    EXPECT_EQ(Rows(panel).size(), AchievementRows().size());
}

}  // namespace
}  // namespace holdout
