#include <cmath>
#include <functional>

#include "platform/physics/PhysicsFixture.h"

namespace holdout {
namespace {

using Triggers = PhysicsFixture;

TEST_F(Triggers, EnterAndExitReachEveryComponentOfBothObjects) {
    GameObject& tower = Circle("Tower", {0, 0}, 1, true);
    tower.AddComponent<TriggerJournal>(journal);  // a second component hears it too
    GameObject& enemy = Circle("Enemy", {5, 0}, 0.2f);
    Frame();
    EXPECT_TRUE(TakeJournal().empty());

    enemy.transform().SetPosition({1.1f, 0});  // touching edges count
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Tower+Enemy", "Tower+Enemy", "Enemy+Tower"}));
    Frame(3);
    EXPECT_TRUE(TakeJournal().empty()) << "a lasting pair reports once";

    enemy.transform().SetPosition({1.3f, 0});
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Tower-Enemy", "Tower-Enemy", "Enemy-Tower"}));
}

TEST_F(Triggers, PairsWithoutATriggerOrWithIgnoredLayersReportNothing) {
    Circle("A", {0, 0}, 1);
    Circle("B", {0.5f, 0}, 1);  // two solid colliders
    Circle("C", {10, 0}, 1, true, 8);
    Circle("D", {10.5f, 0}, 1, true, 8);
    physics.IgnoreLayerCollision(8, 8);
    Frame(2);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Triggers, IgnoringALayerPairEndsItsPairsAtTheNextStep) {
    Circle("Tower", {0, 0}, 1, true, 9);
    Circle("Enemy", {0.5f, 0}, 0.2f, false, 8);
    Frame(15);  // long enough for both to count as static
    EXPECT_EQ(TakeJournal().size(), 2u);
    physics.IgnoreLayerCollision(8, 9);
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Tower-Enemy", "Enemy-Tower"}));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
    physics.IgnoreLayerCollision(8, 40);  // refused, logged
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 8));
}

// Same frame, three enemies entering and one leaving: exits first, then pairs by collider id,
// the lower id's object first; the order does not depend on where the colliders sit.
TEST_F(Triggers, DeliveryOrderFollowsColliderIds) {
    GameObject& leaver = Circle("E0", {0, 0}, 0.2f);
    GameObject& tower = Circle("T", {0, 0}, 1, true);
    GameObject& e1 = Circle("E1", {5, 0}, 0.2f);
    GameObject& e2 = Circle("E2", {-5, 0}, 0.2f);
    GameObject& e3 = Circle("E3", {0, 5}, 0.2f);
    Frame();
    TakeJournal();
    leaver.transform().SetPosition({9, 9});
    e3.transform().SetPosition({0, 0.5f});
    e1.transform().SetPosition({-0.5f, 0});
    e2.transform().SetPosition({0.5f, 0});
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"E0-T", "T-E0", "T+E1", "E1+T", "T+E2", "E2+T", "T+E3", "E3+T"}));
    (void)tower;
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject&)> leave;
};

TEST_F(Triggers, LeavingByDeactivationDestructionOrDisableExitsOnceAtOnce) {
    const LeaveCase cases[] = {
        {"deactivate", [](GameObject& o) { o.SetActive(false); }},
        {"destroy", [](GameObject& o) { Destroy(o); }},
        {"disable collider", [](GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"deactivate parent", [](GameObject& o) { o.transform().parent()->gameObject().SetActive(false); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& holder = scene->CreateObject("Holder");
        GameObject& tower = Circle("Tower", {0, 0}, 1, true);
        GameObject& enemy = Circle("Enemy", {0.5f, 0}, 0.2f);
        enemy.transform().SetParent(&holder.transform());
        Frame();
        TakeJournal();
        c.leave(enemy);
        if (std::string(c.name) == "destroy") Frame();  // destruction happens at the end of the frame
        EXPECT_EQ(TakeJournal(), (Lines{"Tower-Enemy", "Enemy-Tower"}));
        Frame(3);
        EXPECT_TRUE(TakeJournal().empty()) << "no second exit";
        Destroy(holder);
        Destroy(tower);
        Frame();
        TakeJournal();
    }
}

TEST_F(Triggers, ReactivatedObjectEntersAgain) {
    Circle("Tower", {0, 0}, 1, true);
    GameObject& enemy = Circle("Enemy", {0.5f, 0}, 0.2f);
    Frame();
    enemy.SetActive(false);
    enemy.SetActive(true);
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Tower+Enemy", "Enemy+Tower", "Tower-Enemy", "Enemy-Tower", "Tower+Enemy", "Enemy+Tower"}));
}

// A tower's range list releases an enemy to the pool the moment it enters, as a kill would.
struct ReleaseOnEnter final : Component {
    explicit ReleaseOnEnter(std::vector<std::string>& j) : log(j) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        log.push_back("release " + other.gameObject().name());
        other.gameObject().SetActive(false);
        Destroy(gameObject());
    }
    std::vector<std::string>& log;
};

TEST_F(Triggers, HooksMayDeactivateAndDestroyDuringDelivery) {
    GameObject& tower = scene->CreateObject("Tower");
    tower.AddComponent<CircleCollider2D>(1.0f).SetTrigger(true);
    tower.AddComponent<ReleaseOnEnter>(journal);
    tower.AddComponent<TriggerJournal>(journal);
    Circle("A", {0.5f, 0}, 0.2f);
    Circle("B", {-0.5f, 0}, 0.2f);
    Frame();
    // A is released before its own side hears of the enter, so it hears nothing; B's enter goes
    // the same way. The tower's later component hears the exits that end each pair.
    EXPECT_EQ(TakeJournal(), (Lines{"release A", "Tower-A", "release B", "Tower-B"}));
    Frame(2);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(physics.colliderCount(), 0u);
}

TEST_F(Triggers, StaticColliderThatMovesAgainKeepsItsPairsRight) {
    GameObject& tower = Circle("Tower", {0, 0}, 1, true);
    Circle("Slot", {0, 0}, 0.5f);
    Frame(20);
    EXPECT_EQ(physics.staticCount(), 2u);
    EXPECT_EQ(TakeJournal(), (Lines{"Tower+Slot", "Slot+Tower"}));
    tower.transform().SetPosition({0.6f, 0});  // still overlapping: no event
    Frame();
    EXPECT_TRUE(TakeJournal().empty());
    tower.transform().SetPosition({3, 0});
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Tower-Slot", "Slot-Tower"}));
    tower.transform().SetPosition({0, 0});
    Frame(20);
    Destroy(tower);
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Tower+Slot", "Slot+Tower", "Tower-Slot", "Slot-Tower"}));
}

// A collider's own setters take effect at the next step, whether its object moves or not.
TEST_F(Triggers, ColliderSettersTakeEffectAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(GameObject& enemy)> change;
    };
    const Case cases[] = {
        {"radius", [](GameObject& e) { e.GetComponent<CircleCollider2D>()->SetRadius(1.5f); }},
        {"offset", [](GameObject& e) { e.GetComponent<CircleCollider2D>()->SetOffset({-1.8f, 0}); }},
        {"box size", [](GameObject& e) { e.GetComponent<BoxCollider2D>()->SetSize({4, 0.4f}); }},
    };
    for (const Case& c : cases) {
        GameObject& tower = Circle("Tower", {0, 0}, 1, true);
        GameObject& enemy = std::string(c.what) == "box size" ? Box("Enemy", {2.5f, 0}, {0.4f, 0.4f})
                                                              : Circle("Enemy", {2.5f, 0}, 0.2f);
        Frame(20);  // both static by now
        c.change(enemy);
        Frame();
        EXPECT_EQ(TakeJournal(), (Lines{"Tower+Enemy", "Enemy+Tower"})) << c.what;
        enemy.GetComponent<Collider2D>()->SetTrigger(true);
        tower.GetComponent<Collider2D>()->SetTrigger(false);  // still one trigger in the pair
        Frame();
        EXPECT_TRUE(TakeJournal().empty()) << c.what;
        enemy.GetComponent<Collider2D>()->SetTrigger(false);
        Frame();
        EXPECT_EQ(TakeJournal(), (Lines{"Tower-Enemy", "Enemy-Tower"})) << c.what << ": no trigger left";
        Destroy(tower);
        Destroy(enemy);
        Frame();
    }
}

TEST_F(Triggers, CircleAgainstRotatedBox) {
    GameObject& box = Box("Box", {0, 0}, {4, 0.5f}, 45, true);
    GameObject& c = Circle("C", {1.2f, 1.2f}, 0.1f);  // on the box's long diagonal
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Box+C", "C+Box"}));
    c.transform().SetPosition({1.2f, -1.2f});  // inside the bounds, outside the box
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Box-C", "C-Box"}));
    box.transform().SetRotation(-45);
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"Box+C", "C+Box"}));
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// Inside a long box's bounding circle but beside the box, a slow collider is far from the
// circle's edge yet close to the box: every small step must still be checked.
TEST_F(Triggers, CreepingUpToAStaticBoxIsSeen) {
    Box("Wall", {0, 0}, {6, 0.2f}, 0, true);
    GameObject& c = Circle("C", {0, 1}, 0.1f);
    Frame(20);
    ASSERT_EQ(physics.staticCount(), 2u);  // the waiting circle too, until it moves
    int frames = 0;
    while (journal.empty() && frames < 200) {
        c.transform().SetPosition(c.transform().position() - Vec2{0, 0.01f});
        Frame();
        ++frames;
    }
    EXPECT_EQ(TakeJournal(), (Lines{"Wall+C", "C+Wall"}));
    EXPECT_NEAR(c.transform().position().y, 0.2f, 0.011f) << "entered when the edges met";
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// A collider going to and fro across a static circle's edge in steps far smaller than a cell:
// each crossing is reported in the very frame it happens.
TEST_F(Triggers, CreepingAcrossACircleEdgeIsSeenEveryTime) {
    GameObject& range = Circle("Range", {0, 0}, 2.5f, true);
    GameObject& c = Circle("C", {2.75f, 0.3f}, 0.2f);
    Frame(20);
    bool inside = false;
    for (int frame = 0; frame < 800; ++frame) {
        float x = 2.683f - 0.03f * std::sin(static_cast<float>(frame) * 0.01f) + 0.0001f * static_cast<float>(frame % 7);
        c.transform().SetPosition({x, 0.3f});
        Frame();
        for (const std::string& line : TakeJournal())
            if (line.rfind("C", 0) == 0) inside = line == "C+Range";
        bool overlapping = Overlaps(c.GetComponent<CircleCollider2D>()->WorldShape(),
                                    range.GetComponent<CircleCollider2D>()->WorldShape());
        ASSERT_EQ(inside, overlapping) << "frame " << frame << " at x " << x;
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// A range that switches itself off at the first enter it hears.
struct SwitchOffOnEnter final : Component {
    explicit SwitchOffOnEnter(std::vector<std::string>& j) : log(j) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        if (!armed) return;
        armed = false;
        log.push_back("off at " + other.gameObject().name());
        gameObject().SetActive(false);
    }
    std::vector<std::string>& log;
    bool armed = true;
};

// Gives the other side a journal when it enters.
struct JournalForOthers final : Component {
    explicit JournalForOthers(std::vector<std::string>& j) : log(j) {}
    void OnTriggerEnter2D(Collider2D& other) override { other.gameObject().AddComponent<TriggerJournal>(log); }
    std::vector<std::string>& log;
};

// A range that has stood still long enough to count as static, and two enemies, A and B, that keep
// moving outside it until they step in together.
struct StaticRange : PhysicsFixture {
    template <class Hook>
    GameObject& Tower() {
        GameObject& tower = scene->CreateObject("Tower");
        tower.AddComponent<CircleCollider2D>(1.0f).SetTrigger(true);
        tower.AddComponent<Hook>(journal);
        return tower;
    }
    // Enemies with a journal, or (`heard` false) with no hook at all.
    void StepInTogether(bool heard = true) {
        GameObject& a = heard ? Circle("A", {3, 0}, 0.2f) : Quiet("A");
        GameObject& b = heard ? Circle("B", {-3, 0}, 0.2f) : Quiet("B");
        for (int i = 0; i < 20; ++i) {
            a.transform().SetPosition({3, 0.01f * static_cast<float>(i)});
            b.transform().SetPosition({-3, 0.01f * static_cast<float>(i)});
            Frame();
        }
        ASSERT_EQ(physics.staticCount(), 1u);
        a.transform().SetPosition({0.5f, 0});
        b.transform().SetPosition({-0.5f, 0});
        Frame();
    }
    GameObject& Quiet(const std::string& name) {
        GameObject& o = scene->CreateObject(name);
        o.AddComponent<CircleCollider2D>(0.2f);
        return o;
    }
};

TEST_F(StaticRange, HooksMayReleaseEnemiesDuringDelivery) {
    Tower<ReleaseOnEnter>().AddComponent<TriggerJournal>(journal);
    StepInTogether();
    EXPECT_EQ(TakeJournal(), (Lines{"release A", "Tower-A", "release B", "Tower-B"}));
}

TEST_F(StaticRange, RangeSwitchedOffDuringDeliveryEndsItsPairsAndComesBack) {
    GameObject& tower = Tower<SwitchOffOnEnter>();
    tower.AddComponent<TriggerJournal>(journal);
    StepInTogether();
    // Only the tower had heard of A; B's enter was still to come and is dropped.
    EXPECT_EQ(TakeJournal(), (Lines{"off at A", "Tower-A"}));
    tower.SetActive(true);
    Frame(20);
    EXPECT_EQ(TakeJournal(), (Lines{"Tower+A", "A+Tower", "Tower+B", "B+Tower"}));
}

TEST_F(StaticRange, ASideThatGainsAHookDuringDeliveryHearsItsEnter) {
    Tower<JournalForOthers>();
    StepInTogether(false);
    EXPECT_EQ(TakeJournal(), (Lines{"A+Tower", "B+Tower"}));
}

}  // namespace
}  // namespace holdout
