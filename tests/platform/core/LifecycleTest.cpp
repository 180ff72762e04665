/*
 * Drives small scenes through whole frames and checks which component hooks run, in what order,
 * and what lookups return on the way. Recorder components push hook names into the fixture's
 * journal, so an ordering test compares one vector with the expected sequence, while Starter and
 * Switcher change the scene in the middle of a frame. Hooks have two sources: AddComponent and
 * SetActive run Awake, OnEnable and OnDisable on the spot, while Frame runs Start, Update,
 * LateUpdate and the destruction that Destroy has queued. Where a test calls Frame or clears the
 * journal decides which of these it sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/EngineFixture.h"

namespace holdout {
namespace {

// Records every hook it receives into a shared journal.
struct Recorder : Component {
    // The id becomes a prefix, so "e" yields "eUpdate" and several recorders can share one
    // journal. The journal is kept by reference and must outlive the component, whose last hook
    // comes as late as its destruction.
    explicit Recorder(std::vector<std::string>& journal, std::string id = "") : log(journal), id(std::move(id)) {}
    void Awake() override { log.push_back(id + "Awake"); }
    void OnEnable() override { log.push_back(id + "OnEnable"); }
    void Start() override { log.push_back(id + "Start"); }
    void Update() override { log.push_back(id + "Update"); }
    void LateUpdate() override { log.push_back(id + "LateUpdate"); }
    void OnDisable() override { log.push_back(id + "OnDisable"); }
    void OnDestroy() override { log.push_back(id + "OnDestroy"); }
    std::vector<std::string>& log;
    std::string id;
};

using Lifecycle = testing::EngineFixture;

TEST_F(Lifecycle, HooksRunInOrderOverFramesAndDestruction) {
    GameObject& o = scene->CreateObject("A");
    o.AddComponent<Recorder>(journal);
    Frame();
    Frame();
    // Destroy only queues the object, so the third Frame still gives it Update and LateUpdate
    // before OnDisable and OnDestroy. That is why the expected list holds three update pairs, not
    // two.
    Destroy(o);
    Frame();
    std::vector<std::string> expected{"Awake",  "OnEnable",   "Start",     "Update",   "LateUpdate",
                                      "Update", "LateUpdate", "Update",    "LateUpdate", "OnDisable",
                                      "OnDestroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, InactiveParentHoldsChildUntilActivated) {
    GameObject& parent = scene->CreateObject("P");
    parent.SetActive(false);
    GameObject& child = scene->CreateObject("C", &parent.transform());
    // The child is active itself but sits under an inactive parent, so even Awake is held back
    // here.
    child.AddComponent<Recorder>(journal);
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    // No Frame lies between SetActive and this check, so Awake and OnEnable must have run inside
    // the call. Start is missing because it needs a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    // A second activation repeats OnEnable but not Awake, which runs once in a component's life.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
}

TEST_F(Lifecycle, ComponentThatNeverWokeGetsNoDestroy) {
    GameObject& o = scene->CreateObject("A");
    o.SetActive(false);
    o.AddComponent<Recorder>(journal);
    // OnDisable and OnDestroy answer an earlier OnEnable and Awake. This component had neither, so
    // it must vanish without a journal entry.
    Destroy(o);
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, RefSurvivesDestructionAsDead) {
    GameObject& o = scene->CreateObject("A");
    Recorder& r = o.AddComponent<Recorder>(journal);
    // Both handles are taken before the destruction because the plain references o and r dangle
    // once the frame has ended; from then on only the handles may be asked.
    ObjectRef ref(o);
    Ref<Recorder> cref(r);
    Destroy(o);
    EXPECT_TRUE(ref.Alive()) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(cref.Get(), nullptr);
    // The slot is reused by the next object, but the old handle stays dead.
    GameObject& again = scene->CreateObject("B");
    // Equal indices prove that the slot really was reused, so Alive cannot be decided by the index
    // alone.
    EXPECT_EQ(again.handle().index, ref.handle().index);
    EXPECT_FALSE(ref.Alive());
}

TEST_F(Lifecycle, DestroyingParentTakesChildrenOnce) {
    GameObject& parent = scene->CreateObject("P");
    GameObject& child = scene->CreateObject("C", &parent.transform());
    child.AddComponent<Recorder>(journal);
    Destroy(parent);
    // The child is now due twice, through its parent and by its own request, and must still be
    // torn down once.
    Destroy(child);
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnDestroy"), 1);
    EXPECT_EQ(scene->objectCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyFollowsGameTime) {
    GameObject& o = scene->CreateObject("A");
    ObjectRef ref(o);
    Destroy(o, 0.5f);
    // Twenty frames must stay below the 0.5 s delay and forty must pass it, which holds for a
    // frame step between 1/80 s and 1/40 s. At 1/60 s the checks fall at about 0.33 s and 0.67 s.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(ref.Alive());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(ref.Alive());
}

TEST_F(Lifecycle, FindByNamePathAndTagSeesActiveObjectsOnly) {
    GameObject& main = scene->CreateObject("No_Main");
    GameObject& info = scene->CreateObject("Info", &main.transform());
    GameObject& other = scene->CreateObject("Info");
    other.SetTag("Enemy");
    EXPECT_EQ(GameObject::Find("No_Main/Info"), &info);
    // A bare name matches at any depth. Both objects called "Info" are active, and the child wins
    // because it was created first.
    EXPECT_EQ(GameObject::Find("Info"), &info);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), &other);
    main.SetActive(false);
    // The child's own flag is untouched; it drops out of the global search because its parent is
    // inactive.
    EXPECT_EQ(GameObject::Find("No_Main/Info"), nullptr);
    EXPECT_EQ(main.transform().Find("Info"), &info.transform()) << "child lookup sees inactive objects";
    other.SetActive(false);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty());
}

// Inherits every hook from Recorder without declaring one of its own.
struct QuietRecorder : Recorder {
    using Recorder::Recorder;
};

// Starts a component on another object from its own Start.
struct Starter : Component {
    // The earlier object must stand before this one in creation order, since the test relies on
    // the walk having passed it when Start runs.
    Starter(std::vector<std::string>& journal, GameObject& earlier) : log(journal), earlier(earlier) {}
    void Start() override {
        log.push_back("SStart");
        // Three additions in three positions relative to the running walk: on an object already
        // passed, on a new object at the end, and on this object behind the Starter itself.
        earlier.AddComponent<Recorder>(log, "late");
        GameObject& made = gameObject().scene().CreateObject("Made");
        made.AddComponent<Recorder>(log, "made");
        gameObject().AddComponent<Recorder>(log, "own");
    }
    std::vector<std::string>& log;
    GameObject& earlier;
};

TEST_F(Lifecycle, StartsAndUpdatesFollowCreationOrderThenComponentOrder) {
    GameObject& a = scene->CreateObject("A");
    GameObject& b = scene->CreateObject("B");
    b.AddComponent<QuietRecorder>(journal, "b");
    Frame();
    a.AddComponent<Recorder>(journal, "a");  // added later, yet walked before b
    Frame();
    // Adding the component runs aAwake and aOnEnable before the second Frame begins. In that frame
    // LateUpdate forms a pass of its own: both Updates come first, then both LateUpdates, each
    // pass taking a before b.
    std::vector<std::string> expected{"bAwake", "bOnEnable", "bStart", "bUpdate", "bLateUpdate",
                                      "aAwake", "aOnEnable", "aStart", "aUpdate", "bUpdate", "aLateUpdate", "bLateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, WhatAStartAddsAheadOfTheWalkStartsInTheSameFrame) {
    GameObject& earlier = scene->CreateObject("E");
    scene->CreateObject("S").AddComponent<Starter>(journal, earlier);
    Frame();
    // Gives the position of a hook's first entry, or journal.size() if it never ran, which is how
    // the absence of "lateStart" is checked below.
    auto at = [&](const std::string& hook) { return std::find(journal.begin(), journal.end(), hook) - journal.begin(); };
    EXPECT_LT(at("ownStart"), at("madeStart"));
    // The Start pass finishes, including what it picked up on the way, before the first Update
    // runs.
    EXPECT_LT(at("madeStart"), at("ownUpdate"));
    EXPECT_EQ(at("lateStart"), static_cast<long>(journal.size())) << "behind the walk: next frame";
    journal.clear();
    Frame();
    // No "lateAwake" appears here: it ran inside AddComponent in the frame before, and the journal
    // was cleared since. Only the Start was left over.
    std::vector<std::string> expected{"lateStart", "lateUpdate", "ownUpdate", "madeUpdate",
                                      "lateLateUpdate", "ownLateUpdate", "madeLateUpdate"};
    EXPECT_EQ(journal, expected);
}

// Switches another object off, or on again, in each of its Updates.
struct Switcher : Component {
    explicit Switcher(GameObject& other) : other(other) {}
    void Update() override { other.SetActive(!other.activeSelf()); }
    GameObject& other;
};

// The walk asks whether an object is active when it reaches it: switched off ahead of the walk,
// it misses that frame's Update; switched on again ahead of the walk, it gets it.
TEST_F(Lifecycle, AnObjectSwitchedDuringTheWalkIsUpdatedIfActiveWhenReached) {
    GameObject& early = scene->CreateObject("E");
    GameObject& switcher = scene->CreateObject("S");
    GameObject& late = scene->CreateObject("L");
    early.AddComponent<Recorder>(journal, "e");
    late.AddComponent<Recorder>(journal, "l");
    Frame();
    // The Switcher joins after a first frame has used up the Start hooks, so the compared frames
    // hold nothing but updates and switching.
    switcher.AddComponent<Switcher>(late);
    journal.clear();
    Frame();  // off before the walk reaches it
    Frame();  // on again, before the walk reaches it
    // The first line is the frame that switches "l" off: OnDisable comes at once, and both Update
    // and LateUpdate are missed. The second line switches it on in time for both.
    std::vector<std::string> expected{"eUpdate", "lOnDisable", "eLateUpdate",
                                      "eUpdate", "lOnEnable", "lUpdate", "eLateUpdate", "lLateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, AnObjectSwitchedOnBehindTheWalkWaitsForTheNextUpdate) {
    GameObject& early = scene->CreateObject("E");
    early.SetActive(false);
    early.AddComponent<Recorder>(journal, "e");
    scene->CreateObject("S").AddComponent<Switcher>(early);
    Frame();  // switched on behind the walk
    Frame();  // started and updated, then off again
    // The first frame yields only Awake and OnEnable; LateUpdate is withheld although the object
    // is active by then, because Start has not run. In the second frame the Switcher turns it off
    // after its Update, so LateUpdate is missed again.
    std::vector<std::string> expected{"eAwake", "eOnEnable", "eStart", "eUpdate", "eOnDisable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, ReusedStartWaitsForActivation) {
    GameObject& o = scene->CreateObject("A");
    Recorder& r = o.AddComponent<Recorder>(journal);
    Frame();
    o.SetActive(false);
    // Start becomes due again, but the next Frame must not run it while the object is inactive.
    r.ResetStart();
    Frame();
    journal.clear();
    o.SetActive(true);
    Frame();
    // Awake is not repeated; resetting Start leaves the rest of the component's history alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, FindFollowsRenamesDestructionAndCreationOrder) {
    GameObject& first = scene->CreateObject("Target");
    GameObject& second = scene->CreateObject("Target");
    EXPECT_EQ(GameObject::Find("Target"), &first);
    first.SetName("Other");
    EXPECT_EQ(GameObject::Find("Target"), &second);
    EXPECT_EQ(GameObject::Find("Other"), &first);
    // Taking the old name back must restore the old rank. A lookup that appended renamed objects
    // to a list would return second here.
    first.SetName("Target");
    EXPECT_EQ(GameObject::Find("Target"), &first) << "creation order, not rename order";
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    Destroy(first);
    EXPECT_EQ(GameObject::Find("Target"), &first) << "until the end of the frame";
    Frame();
    EXPECT_EQ(GameObject::Find("Target"), &second);
    DontDestroyOnLoad(second);
    GameObject& child = scene->CreateObject("Target", &second.transform());
    EXPECT_EQ(GameObject::Find("Target/Target"), &child);
    // The child bears the same name as its parent, yet the parent was created earlier and stays
    // the match for the bare name.
    EXPECT_EQ(GameObject::Find("Target"), &second);
}

TEST_F(Lifecycle, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    GameObject& root = scene->CreateObject("R");
    GameObject& child = scene->CreateObject("C", &root.transform());
    Recorder& r = child.AddComponent<Recorder>(journal);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &r);
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
}

struct Walker : Component {};
struct Runner final : Walker {};
struct Sitter final : Component {};

// Kinds built through AddComponent<T> are matched by their tag, one handed over ready-made by a
// cast; a base finds the kinds below it either way.
TEST_F(Lifecycle, GetComponentFindsEachKindAndTheKindsBelowABase) {
    GameObject& o = scene->CreateObject("O");
    // Walker is both a concrete component and the base of Runner, so a lookup for it must accept
    // two kinds.
    Walker& walker = o.AddComponent<Walker>();
    Runner& runner = o.AddComponent<Runner>();
    // This overload takes ownership through a pointer to the base and hands back a plain Component
    // reference.
    Component& sitter = o.AddComponent(std::make_unique<Sitter>());
    EXPECT_EQ(o.GetComponent<Walker>(), &walker);
    EXPECT_EQ(o.GetComponent<Runner>(), &runner);
    EXPECT_EQ(o.GetComponent<Sitter>(), &sitter);
    EXPECT_EQ(o.GetComponents<Walker>(), (std::vector<Walker*>{&walker, &runner}));
    GameObject& p = scene->CreateObject("P");
    p.AddComponent<Walker>();
    p.AddComponent(std::make_unique<Walker>());
    // The reverse must fail: a Walker is no Runner, whichever way it was added.
    EXPECT_EQ(p.GetComponent<Runner>(), nullptr);
    EXPECT_EQ(p.GetComponent<Sitter>(), nullptr);
}

TEST_F(Lifecycle, WorldPositionFollowsParentRotationAndScale) {
    GameObject& parent = scene->CreateObject("P");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2});
    GameObject& child = scene->CreateObject("C", &parent.transform());
    child.transform().SetLocalPosition({1, 0});
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2).
    EXPECT_NEAR(child.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(child.transform().position().y, 2, 1e-4);
    // Setting a world position runs the parent's transform backwards: (0, 0) less (10, 0) is (-10,
    // 0), turned back (0, 10), halved (0, 5) as the new local position.
    child.transform().SetPosition({0, 0});
    EXPECT_NEAR(child.transform().position().x, 0, 1e-4);
    EXPECT_NEAR(child.transform().position().y, 0, 1e-4);
}

}  // namespace
}  // namespace holdout
