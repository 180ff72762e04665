/*
 * Spawns, releases and respawns template-built objects through a pool in a test engine, checking
 * what carries over from one use to the next. The fixture writes a Shell template to a temporary
 * folder and loads it into the pool; Spawn then hands out a waiting instance or builds a new one,
 * and Release puts it back to wait. Probe components count their lifecycle calls, which tells a
 * first use from a reuse. Other tests cover objects the pool did not spawn, tweens still running
 * at release, and waiting instances when the scene changes.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/Pool.h"
#include "platform/templates/PooledObject.h"
#include "platform/templates/RestartOnReuse.h"
#include "platform/templates/TemplateKind.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Counts its lifecycle steps; on Awake it notes how many children its object already has.
struct LifecycleProbe : Component {
    void Awake() override {
        ++awakes;
        // Starts at -1, so an Awake that never ran can be told from one that found no children.
        childrenOnAwake = transform().childCount();
    }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void OnDisable() override { ++disables; }
    int awakes = 0, enables = 0, starts = 0, disables = 0, childrenOnAwake = -1;
    float speed = 0;
};
// Differs from its base only by the RestartOnReuse marker, so any difference in the counts between
// the two comes from that marker.
struct FreshProbe : LifecycleProbe, RestartOnReuse {};

const ComponentRegistration<LifecycleProbe> lifecycleProbeKind("PoolProbe",
                                                               [](LifecycleProbe& p, FieldReader& f) { f.Read("speed", p.speed); });
// Registered without a reader function, so its entries in the template hold nothing but the type.
const ComponentRegistration<FreshProbe> freshKind("PoolFreshProbe");

// The scale differs from 1 so that a lost or unrestored scale shows, and Glow is inactive so that
// its components should stay unawakened.
constexpr const char* kShell = R"({
  "tag": "Projectile",
  "scale": [2, 2],
  "components": [ { "type": "PoolProbe", "speed": 12.5 }, { "type": "PoolFreshProbe" } ],
  "children": [ { "name": "Glow", "active": false, "components": [ { "type": "PoolFreshProbe" } ] } ]
})";

struct PoolFixture : testing::EngineFixture {
    testing::TempFolder folder;
    Pool* pool = nullptr;
    void SetUp() override {
        // The base set-up comes first because the next line already uses the engine. The template
        // takes its name, Shell, from the file name.
        EngineFixture::SetUp();
        pool = &engine.AddSystem<Pool>();
        ASSERT_TRUE(pool->templates().LoadFile(folder.Write("Shell.json", kShell)).empty());
    }
};

using PoolSpawn = PoolFixture;

// Behaviour is chosen by the template's kind, which every instance carries, new or reused.
TEST_F(PoolSpawn, InstancesCarryTheirTemplatesKind) {
    ASSERT_TRUE(pool->templates().LoadFile(folder.Write("Golem.json", R"({ "kind": "Golem", "components": [] })")).empty());
    GameObject* golem = pool->Spawn("Golem", {});
    ASSERT_NE(golem, nullptr);
    EXPECT_EQ(InstanceKind(*golem), "Golem");
    pool->Release(*golem);
    // With one Golem just released, this Spawn covers the reused case; the one above covered the
    // new one.
    EXPECT_EQ(InstanceKind(*pool->Spawn("Golem", {})), "Golem");
    EXPECT_EQ(InstanceKind(*pool->Spawn("Shell", {})), "") << "a template without a kind";
}

TEST_F(PoolSpawn, NamesInstanceBuildsTreeBeforeWakingAndPlacesIt) {
    GameObject* shell = pool->Spawn("Shell", {3, 4}, 90);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->name(), "Shell(Clone)");
    EXPECT_EQ(shell->tag(), "Projectile");
    EXPECT_EQ(shell->transform().position(), Vec2(3, 4));
    EXPECT_EQ(shell->transform().rotation(), 90);
    EXPECT_EQ(shell->transform().localScale(), Vec2(2, 2));
    LifecycleProbe* probe = shell->GetComponent<LifecycleProbe>();
    EXPECT_EQ(probe->speed, 12.5f);
    // The single child is Glow. Reading 1 here means the tree was complete before the root's Awake
    // ran.
    EXPECT_EQ(probe->childrenOnAwake, 1);
    GameObject& glow = shell->transform().Find("Glow")->gameObject();
    EXPECT_EQ(glow.name(), "Glow");
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_EQ(glow.GetComponent<FreshProbe>()->awakes, 0);
}

TEST_F(PoolSpawn, ReusedInstanceEnablesAgainAndOnlyMarkedComponentsStartAgain) {
    GameObject* first = pool->Spawn("Shell", {0, 0});
    // Lets Start run in the first life, so that a second Start after reuse can be counted apart
    // from it.
    Frame();
    // The name and scale are changed on purpose: the next Spawn must bring back "Shell(Clone)" and
    // the template's (2, 2).
    first->SetName("renamed by game code");
    first->transform().SetLocalScale({5, 5});
    pool->Release(*first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->WaitingCount("Shell"), 1u);

    GameObject* second = pool->Spawn("Shell", {7, 1}, 45);
    ASSERT_EQ(second, first);
    EXPECT_EQ(pool->WaitingCount("Shell"), 0u);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->name(), "Shell(Clone)");
    EXPECT_EQ(second->transform().position(), Vec2(7, 1));
    EXPECT_EQ(second->transform().localScale(), Vec2(2, 2));
    Frame();
    LifecycleProbe* plain = second->GetComponent<LifecycleProbe>();
    // Index 1 is the second entry in the template's component list, the PoolFreshProbe.
    auto* fresh = dynamic_cast<FreshProbe*>(second->components()[1].get());
    struct Case { const char* what; LifecycleProbe* probe; int awakes, enables, disables, starts; };
    // Spawn, Release and Spawn give two enables and one disable, with a single Awake because the
    // object is never rebuilt. Start ran once before the release; only the marked probe runs it
    // again, giving 1 and 2.
    for (const Case& c : {Case{"plain", plain, 1, 2, 1, 1}, Case{"fresh", fresh, 1, 2, 1, 2}}) {
        EXPECT_EQ(c.probe->awakes, c.awakes) << c.what;
        EXPECT_EQ(c.probe->enables, c.enables) << c.what;
        EXPECT_EQ(c.probe->disables, c.disables) << c.what;
        EXPECT_EQ(c.probe->starts, c.starts) << c.what;
    }
}

TEST_F(PoolSpawn, EmptyPoolBuildsNewInstancesAndUnknownTemplateIsRefused) {
    GameObject* a = pool->Spawn("Shell", {});
    // The first instance is still in use, so nothing is waiting and a second one must be built.
    GameObject* b = pool->Spawn("Shell", {});
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->Spawn("Nope", {}), nullptr);
    EXPECT_EQ(pool->Instantiate("Nope", {}), nullptr);
}

TEST_F(PoolSpawn, ReleasedChildLeavesItsParent) {
    GameObject& slot = scene->CreateObject("Slot");
    GameObject* item = pool->Spawn("Shell", {});
    item->transform().SetParent(&slot.transform());
    pool->Release(*item);
    // A waiting instance left under its old parent would still count as that parent's child and
    // move with it.
    EXPECT_EQ(slot.transform().childCount(), 0);
    EXPECT_EQ(pool->Spawn("Shell", {}), item);
}

TEST_F(PoolSpawn, SecondReleaseIsIgnored) {
    GameObject* shell = pool->Spawn("Shell", {});
    pool->Release(*shell);
    // Were the instance queued twice, the two Spawns below would both return it and two users
    // would share one object.
    pool->Release(*shell);
    EXPECT_EQ(pool->WaitingCount("Shell"), 1u);
    EXPECT_EQ(pool->Spawn("Shell", {}), shell);
    EXPECT_NE(pool->Spawn("Shell", {}), shell);
}

TEST_F(PoolSpawn, ReleaseDestroysWhatDidNotComeFromThePool) {
    // Held as ObjectRef because the object is destroyed below: Alive can still be asked then,
    // while a raw pointer would dangle.
    ObjectRef plain = pool->Instantiate("Shell", {1, 1});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name(), "Shell(Clone)");
    EXPECT_EQ(plain->GetComponent<PooledObject>(), nullptr);
    ObjectRef handMade = &scene->CreateObject("Marker");
    pool->Release(*plain.Get());
    pool->Release(*handMade.Get());
    // The checks for destruction wait until a frame has passed.
    Frame();
    EXPECT_FALSE(plain.Alive());
    EXPECT_FALSE(handMade.Alive());
    EXPECT_EQ(pool->WaitingCount("Shell"), 0u);
}

TEST_F(PoolSpawn, ReleaseStopsTweensSoTheNextLifeIsNotMoved) {
    engine.AddSystem<TweenSystem>();
    GameObject* coin = pool->Spawn("Shell", {0, 0});
    GameObject& glow = coin->transform().Find("Glow")->gameObject();
    // A floating reward releases itself once it has risen.
    Tweens::MoveLocal(*coin, {0, 5}, 1.0f).OnComplete([&] { pool->Release(*coin); });
    Tweens::Scale(glow, {3, 3}, 1.0f);
    // Stops both one-second tweens halfway, so neither has completed when the coin is released.
    RunFor(0.5);
    pool->Release(*coin);
    ASSERT_EQ(pool->Spawn("Shell", {9, 9}), coin);
    // Runs past the moment both tweens would have ended. A surviving move would drag the coin from
    // (9, 9) and its OnComplete would release it again; a surviving scale would bring Glow to 3.
    RunFor(1.0);
    EXPECT_EQ(coin->transform().localPosition(), Vec2(9, 9));
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_LT(glow.transform().localScale().x, 3);
}

TEST_F(PoolSpawn, WaitingInstancesGoWithTheirScene) {
    engine.scenes().Register({"Other", 1, {}});
    // This instance waits in the scene about to be replaced. If the pool kept it, the next Spawn
    // could hand out an object that went with the old scene.
    pool->Release(*pool->Spawn("Shell", {}));
    engine.scenes().LoadSceneNow("Other");
    EXPECT_EQ(pool->WaitingCount("Shell"), 0u);
    GameObject* fresh = pool->Spawn("Shell", {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->scene(), engine.scenes().activeScene());
}

}  // namespace
}  // namespace holdout
