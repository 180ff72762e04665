/*
 * Gives physics tests a small world to build and step: Circle and Box place objects that carry a
 * collider and a journal component, Frame advances the engine, and TakeJournal hands over what the
 * hooks wrote since the last call. The components keep a reference to the fixture's one journal,
 * so lines from all objects land in it in delivery order.
 */
#pragma once
// An engine with a Physics2D system and one loaded scene, stepped at 60 frames a second, and a
// component that writes every trigger hook it receives into a shared journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace holdout {

struct TriggerJournal final : Component {
    explicit TriggerJournal(std::vector<std::string>& journal) : log(journal) {}
    // The object that hears the event comes first: "Tower+Enemy" is Tower's hook being told of
    // Enemy, and the other side writes "Enemy+Tower". Exits use a minus sign.
    void OnTriggerEnter2D(Collider2D& other) override { log.push_back(gameObject().name() + "+" + other.gameObject().name()); }
    void OnTriggerExit2D(Collider2D& other) override { log.push_back(gameObject().name() + "-" + other.gameObject().name()); }
    std::vector<std::string>& log;
};

struct PhysicsFixture : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine: its shutdown still reports exits
    Engine engine;
    Physics2D& physics = engine.AddSystem<Physics2D>();
    Scene* scene = nullptr;

    void SetUp() override {
        engine.scenes().Register({"Test", 0, {}});
        engine.scenes().LoadSceneNow("Test");
        scene = engine.scenes().activeScene();
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    GameObject& Circle(const std::string& name, Vec2 at, float radius, bool trigger = false, int layer = 0) {
        GameObject& o = scene->CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>(radius).SetTrigger(trigger);
        o.AddComponent<TriggerJournal>(journal);
        return o;
    }
    // Takes full side lengths, unlike Shape2D::Box, which takes half of them: size {1, 1} at x = 6
    // starts at x = 5.5.
    GameObject& Box(const std::string& name, Vec2 at, Vec2 size, float degrees = 0, bool trigger = false) {
        GameObject& o = scene->CreateObject(name);
        o.transform().SetPosition(at);
        o.transform().SetRotation(degrees);
        o.AddComponent<BoxCollider2D>(size).SetTrigger(trigger);
        o.AddComponent<TriggerJournal>(journal);
        return o;
    }
    // Swapping leaves the journal empty, so each call returns only the lines added since the one
    // before.
    std::vector<std::string> TakeJournal() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace holdout
