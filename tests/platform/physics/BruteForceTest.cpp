// Random colliders wander, stop, teleport, change layer and trigger flag and come and go; after
// every frame the pairs that the hooks report as open must be exactly those that overlap.

#include <map>
#include <random>
#include <set>

#include "platform/physics/PhysicsFixture.h"

namespace holdout {
namespace {

using PairSet = std::set<std::pair<const GameObject*, const GameObject*>>;

struct PairTracker final : Component {
    explicit PairTracker(PairSet& open) : open(open) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        EXPECT_TRUE(open.insert({&gameObject(), &other.gameObject()}).second) << "double enter";
    }
    void OnTriggerExit2D(Collider2D& other) override {
        EXPECT_EQ(open.erase({&gameObject(), &other.gameObject()}), 1u) << "exit without enter";
    }
    PairSet& open;
};

struct Body {
    GameObject* object;
    Collider2D* collider;
    bool walker;
};

struct BruteForce : PhysicsFixture {
    std::mt19937 rng{7};
    PairSet open;
    std::vector<Body> bodies;
    float boxShare = 0.3f;

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    bool Chance(float p) { return Uniform(0, 1) < p; }

    void Spawn(int i) {
        GameObject& o = scene->CreateObject("B" + std::to_string(i));
        o.transform().SetPosition({Uniform(0, 20), Uniform(0, 12)});
        bool walker = Chance(0.8f);
        Collider2D* c = nullptr;
        if (!Chance(boxShare)) {
            c = &o.AddComponent<CircleCollider2D>(walker ? Uniform(0.1f, 0.4f) : Uniform(0.5f, 3));
        } else {
            o.transform().SetRotation(Uniform(0, 90));
            c = &o.AddComponent<BoxCollider2D>(Vec2{Uniform(0.2f, 3), Uniform(0.2f, 2)});
        }
        c->SetTrigger(Chance(0.5f));
        o.SetLayer(static_cast<int>(rng() % 3));
        o.AddComponent<PairTracker>(open);
        bodies.push_back({&o, c, walker});
    }

    void Disturb(Body& b) {
        if (b.walker && !Chance(0.05f)) {  // walkers pause now and then, long enough to turn static
            float step = Chance(0.5f) ? 0.1f : 0.004f;  // creeping ones mostly stay clear of every edge
            b.object->transform().SetPosition(b.object->transform().position() + Vec2{Uniform(-step, step), Uniform(-step, step)});
        }
        if (Chance(0.002f)) b.object->transform().SetPosition({Uniform(0, 20), Uniform(0, 12)});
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
        for (int frame = 0; frame < 400; ++frame) {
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
        engine.Shutdown();  // unloading ends every pair, while `open` is still here to hear it
        EXPECT_TRUE(open.empty());
    }
};

TEST_F(BruteForce, ReportedPairsMatchOverlapsEveryFrame) { RunAndCompare(); }

// Circles alone take the quicker sweeps of their cells.
TEST_F(BruteForce, ReportedPairsOfCirclesAloneMatchOverlapsEveryFrame) {
    boxShare = 0;
    RunAndCompare();
}

}  // namespace
}  // namespace holdout
