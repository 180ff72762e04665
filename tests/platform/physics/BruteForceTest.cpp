// Random colliders wander, stop, teleport, change layer and trigger flag and come and go; after
// every frame the pairs that the hooks report as open must be exactly those that overlap. Each
// field of the table takes the search down paths the plain field does not reach.

#include <functional>
#include <random>
#include <set>

#include "platform/physics/PhysicsFixture.h"

namespace holdout {
namespace {

using PairSet = std::set<std::pair<const GameObject*, const GameObject*>>;

struct PairTracker final : Component {
    PairTracker(PairSet& open, std::function<void()> onEnter) : open(open), onEnter(std::move(onEnter)) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        EXPECT_TRUE(open.insert({&gameObject(), &other.gameObject()}).second) << "double enter";
        if (onEnter) onEnter();
    }
    void OnTriggerExit2D(Collider2D& other) override {
        EXPECT_EQ(open.erase({&gameObject(), &other.gameObject()}), 1u) << "exit without enter";
    }
    PairSet& open;
    std::function<void()> onEnter;
};

// What the field holds besides its 160 colliders wandering about a 20 x 12 area.
struct Field {
    const char* name;
    float boxShare = 0.3f;
    int giants = 0;          // still colliders too large to be filed by cell: every search visits them
    int crowd = 0;           // still colliders all filed under one cell (more than a held mask's 64 bits)
    bool outpost = false;    // a quarter of them 6,000 cells away: the grid hashes its cells
    bool releases = false;   // enters switch off still colliders while the step's enters are delivered
};

const Field kFields[] = {
    {"Mixed"},
    {"CirclesAlone", 0},  // they take the quicker sweeps of their cells
    {"OversizedColliders", 0.3f, 4},
    {"OversizedAmongCircles", 0, 4},
    {"CrowdedCell", 0, 0, 80},
    {"CrowdedCellWithBoxes", 0.3f, 0, 80},
    {"WiderThanABlockGrid", 0.3f, 0, 0, true},
    {"WiderThanABlockGridOfCircles", 0, 0, 0, true},
    {"HeldPairsReleasedDuringDelivery", 0, 0, 0, false, true},
    {"HeldPairsReleasedDuringDeliveryWithBoxes", 0.3f, 0, 0, false, true},
};

struct Body {
    GameObject* object;
    Collider2D* collider;
    bool walker;
    Aabb home;  // where it appears and teleports to
};

struct BruteForce : PhysicsFixture, ::testing::WithParamInterface<Field> {
    static constexpr Aabb kMainField{{0, 0}, {20, 12}};
    std::mt19937 rng{7};
    PairSet open;
    std::vector<Body> bodies;
    std::vector<Collider2D*> switchedOff;  // by an enter hook, back on before the next frame
    int releasesInDelivery = 0;

    const Field& field() const { return GetParam(); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    Vec2 Somewhere(const Aabb& home) { return {Uniform(home.min.x, home.max.x), Uniform(home.min.y, home.max.y)}; }

    // The sizes a collider is drawn from: a circle's radius, or a box's sides.
    struct Sizes {
        float radiusMin, radiusMax;
        Aabb sides;
    };
    static constexpr Sizes kWalker{0.1f, 0.4f, {{0.2f, 0.2f}, {3, 2}}}, kStill{0.5f, 3, kWalker.sides},
        kGiant{8.5f, 12, {{17, 17}, {24, 24}}}, kGrain{0.03f, 0.1f, {{0.06f, 0.06f}, {0.2f, 0.2f}}};

    // A collider somewhere in `home`: one of the wandering mix, or a still one of `extra` sizes.
    void Spawn(int i, const Aabb& home, const Sizes* extra = nullptr) {
        GameObject& o = scene->CreateObject("B" + std::to_string(i));
        o.transform().SetPosition(Somewhere(home));
        bool walker = !extra && Chance(0.8f);
        const Sizes& sizes = extra ? *extra : walker ? kWalker : kStill;
        Collider2D* c = nullptr;
        if (!Chance(field().boxShare)) {
            c = &o.AddComponent<CircleCollider2D>(Uniform(sizes.radiusMin, sizes.radiusMax));
        } else {
            o.transform().SetRotation(Uniform(0, 90));
            c = &o.AddComponent<BoxCollider2D>(Somewhere(sizes.sides));
        }
        c->SetTrigger(Chance(0.5f));
        o.SetLayer(static_cast<int>(rng() % 3));
        std::function<void()> onEnter;
        if (field().releases) onEnter = [this] { SwitchOffOneStill(); };
        o.AddComponent<PairTracker>(open, onEnter);
        bodies.push_back({&o, c, walker, home});
    }
    void Spawn(int i) {
        bool far = field().outpost && Chance(0.25f);
        Spawn(i, far ? Aabb{{-6000, 0}, {-5980, 12}} : kMainField);
    }
    void SpawnExtras() {
        for (int i = 0; i < field().giants; ++i) Spawn(2000 + i, kMainField, &kGiant);
        for (int i = 0; i < field().crowd; ++i) Spawn(3000 + i, {{10.4f, 6.4f}, {10.6f, 6.6f}}, &kGrain);
    }

    // A still collider going releases every held pair; the enters still to come find their pairs
    // among the records.
    void SwitchOffOneStill() {
        if (!Chance(0.2f)) return;
        Body& b = bodies[rng() % bodies.size()];
        if (b.walker || !b.collider->enabled()) return;
        b.collider->SetEnabled(false);
        switchedOff.push_back(b.collider);
        ++releasesInDelivery;
    }

    void Disturb(Body& b) {
        if (b.walker && !Chance(0.05f)) {  // walkers pause now and then, long enough to turn static
            float step = Chance(0.5f) ? 0.1f : 0.004f;  // creeping ones mostly stay clear of every edge
            b.object->transform().SetPosition(b.object->transform().position() + Vec2{Uniform(-step, step), Uniform(-step, step)});
        }
        if (Chance(0.002f)) b.object->transform().SetPosition(Somewhere(b.home));
        if (Chance(0.002f)) b.object->SetActive(!b.object->activeSelf());
        if (Chance(0.002f)) b.collider->SetEnabled(!b.collider->enabled());
        if (Chance(0.001f)) b.collider->SetTrigger(!b.collider->isTrigger());
        if (Chance(0.001f)) b.object->SetLayer(static_cast<int>(rng() % 3));
    }

    bool Reportable(const Body& a, const Body& b) const {
        if (!a.collider->isActiveAndEnabled() || !b.collider->isActiveAndEnabled()) return false;
        if (!a.collider->isTrigger() && !b.collider->isTrigger()) return false;
        if (physics.GetIgnoreLayerCollision(a.object->layer(), b.object->layer())) return false;
        return Overlaps(a.collider->WorldShape(), b.collider->WorldShape());
    }

    PairSet Expected() const {
        PairSet out;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j)
                if (Reportable(bodies[i], bodies[j])) {
                    out.insert({bodies[i].object, bodies[j].object});
                    out.insert({bodies[j].object, bodies[i].object});
                }
        return out;
    }

    void RunAndCompare() {
        physics.IgnoreLayerCollision(0, 0);
        for (int i = 0; i < 160; ++i) Spawn(i);
        SpawnExtras();
        for (int frame = 0; frame < 400; ++frame) {
            for (Collider2D* c : switchedOff) c->SetEnabled(true);
            switchedOff.clear();
            for (Body& b : bodies) Disturb(b);
            if (frame == 200) physics.IgnoreLayerCollision(1, 2);
            if (frame % 50 == 25) {  // the oldest goes, a new one comes
                Destroy(*bodies.front().object);
                bodies.erase(bodies.begin());
                Spawn(1000 + frame);
            }
            Frame();
            ASSERT_EQ(open, Expected()) << "frame " << frame;
        }
        EXPECT_GT(physics.staticCount(), 0u);
        EXPECT_FALSE(open.empty());
        if (field().releases) {
            EXPECT_GT(releasesInDelivery, 0);
        }
        engine.Shutdown();  // unloading ends every pair, while `open` is still here to hear it
        EXPECT_TRUE(open.empty());
    }
};

TEST_P(BruteForce, ReportedPairsMatchOverlapsEveryFrame) { RunAndCompare(); }

INSTANTIATE_TEST_SUITE_P(Fields, BruteForce, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace holdout
