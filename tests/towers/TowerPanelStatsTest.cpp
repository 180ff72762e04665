// The tower panel's numbers and target button, on a level's slot controller with one slot.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "towers/Control.h"
#include "towers/PlaceTower.h"
#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"
#include "towers/TowerFixture.h"
#include "towers/TowerPanelStats.h"

namespace holdout::testing {
namespace {

// Wires a Control and a TowerPanelStats by hand instead of loading a panel. The raw pointers refer
// to components owned by scene objects, and the tests read the label texts through them after a
// frame has run.
struct PanelStats : TowerFixture {
    Control* control = nullptr;
    TowerPanelStats* stats = nullptr;
    Label *results = nullptr, *caption = nullptr, *allInRange = nullptr;

    void SetUp() override {
        TowerFixture::SetUp();
        GameObject& object = scene->CreateObject("Control");
        // The object stays inactive while its Control is filled in, and is switched on once the
        // slot, the game manager and both buttons are set.
        object.SetActive(false);
        control = &object.AddComponent<Control>();
        GameObject& marker = scene->CreateObject("Slot1");
        marker.AddComponent<PlaceTower>();
        // tower and towerUI are filled in step, so index 0 means the same slot in both.
        control->tower.emplace_back(&marker);
        control->towerUI.emplace_back(&scene->CreateObject("SlotUI", &marker.transform()));
        control->gameManager = gm;
        control->btn_Uplevel = &WithCaption("btn_Uplevel");
        control->btn_Sell = &WithCaption("btn_Sell");
        object.SetActive(true);
        stats = &scene->CreateObject("panel_control").AddComponent<TowerPanelStats>();
        stats->control = control;
        stats->text_Results = results = &scene->CreateObject("text_Results").AddComponent<Label>();
        stats->text_AllInRange = allInRange = &scene->CreateObject("text_AllInRange").AddComponent<Label>();
        Button& target = WithCaption("btn_Target");
        stats->btn_Target = &target;
        caption = target.gameObject().GetComponentInChildren<Label>(true);
        // The first frame runs only now, when every reference the panel was given is in place.
        Frame();
    }
    // Creates a button object with a Label on a child, which is where SetUp finds the target
    // button's caption.
    Button& WithCaption(const std::string& name) {
        GameObject& button = scene->CreateObject(name);
        scene->CreateObject("Text", &button.transform()).AddComponent<Label>();
        return button.AddComponent<Button>();
    }
    // Builds the tower-bar tower `name` on the slot with the panel's own button and opens the panel.
    TowerData& Build(const std::string& name) {
        // With a single template in the list, countTower 0 picks `name` and index 0 picks the only
        // slot. The slot must be empty, because UpLevel upgrades a tower that already stands
        // there, and the build must succeed, because the result of TowerOn is dereferenced.
        control->template_Tower = {name};
        control->index = 0;
        control->countTower = 0;
        control->UpLevel();
        control->delPanelUpSell = true;
        Frame();
        return *control->TowerOn(0);
    }
};

TEST_F(PanelStats, ASingleTargetTowerShowsItsNumbersAndStepsThroughItsPriorities) {
    TowerData& tower = Build("Tower1_Machine");
    tower.tally.damage = 1234.4f;
    tower.tally.kills = 7;
    // The tally is written directly, without a fight, so a frame has to pass before the label
    // shows it; 1234.4 then reads as 1,234.
    Frame();
    EXPECT_EQ(results->text, "DAMAGE 1,234   KILLS 7");
    EXPECT_EQ(caption->text, "NEAREST");
    EXPECT_FALSE(allInRange->gameObject().activeSelf());
    // Four steps go once round the cycle and end on NEAREST again. The caption and the tower's own
    // priority are both checked, so the label cannot change without the tower following.
    for (const char* next : {"FIRST", "LAST", "STRONGEST", "NEAREST"}) {
        stats->StepPriority();
        Frame();
        EXPECT_EQ(caption->text, next);
        EXPECT_EQ(TargetPriorityTitle(tower.gameObject().GetComponent<ShootEnemies>()->priority), next);
    }
}

TEST_F(PanelStats, AnAuraTowerSaysItActsOnEveryEnemyInsteadOfATargetButton) {
    Build("Tower2_Ice");
    EXPECT_FALSE(stats->btn_Target->gameObject().activeSelf());
    EXPECT_EQ(allInRange->text, "SLOWS EVERY ENEMY IN RANGE");
    stats->StepPriority();  // nothing to step
}

TEST_F(PanelStats, BuildingAndUpgradingCountAsMoneySpentOnTheTowerAndItsType) {
    TowerData& tower = Build("Tower1_Machine");
    // Read before the upgrade, because CurrentLevel moves on to the next level with its own cost.
    int built = tower.CurrentLevel().cost;
    // Gives the level enough money for the upgrade.
    gm->SetMONEY(1000);
    control->UpLevel();  // the slot holds the tower now: this upgrades it
    int upgraded = tower.CurrentLevel().cost;
    EXPECT_EQ(tower.tally.spent, built + upgraded);
    // Both payments belong to one type and must share one entry. The check is fatal because the
    // next line reads element 0.
    ASSERT_EQ(gm->results.byType().size(), 1u);
    EXPECT_EQ(gm->results.byType()[0].spent, built + upgraded);
}

}  // namespace
}  // namespace holdout::testing
