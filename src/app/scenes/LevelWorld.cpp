#include "app/scenes/LevelWorld.h"

#include <cmath>
#include <numbers>
#include <string>

#include "level/AspectCam.h"
#include "level/CameraShake.h"
#include "level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "towers/DelPanel.h"
#include "towers/PlaceTower.h"
#include "towers/Slot.h"
#include "towers/TapLayers.h"

namespace holdout {
namespace {

// Drawing order of the world, back to front; enemies and towers draw above these.
constexpr int kGround = -30;
constexpr int kPath = -20;
constexpr int kSlot = -10;
constexpr float kPathWidth = 1.1f;
constexpr float kSlotSize = 1.25f;
constexpr Vec2 kGroundSize{24, 13.5f};

SpriteRenderer& Sprite(Scene& scene, Transform& parent, const std::string& name, const std::string& sprite, Vec2 at,
                       Vec2 size, int order) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition(at);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>(sprite, size);
    renderer.sortingOrder = order;
    return renderer;
}

void DrawSegment(Scene& scene, Transform& parent, Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    SpriteRenderer& piece = Sprite(scene, parent, "Segment", "world/path", (from + to) * 0.5f, {length + kPathWidth, kPathWidth}, kPath);
    piece.gameObject().transform().SetLocalRotation(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
}

void DrawPaths(Scene& scene, const LevelData& level) {
    GameObject& paths = scene.CreateObject("Paths");
    for (std::size_t p = 0; p < level.paths.size(); ++p) {
        GameObject& path = scene.CreateObject("Path" + std::to_string(p + 1), &paths.transform());
        const std::vector<Waypoint>& points = level.paths[p];
        for (std::size_t i = 0; i + 1 < points.size(); ++i) DrawSegment(scene, path.transform(), points[i].position, points[i + 1].position);
    }
}

// The marker takes the taps through its drop target's collider, which lies on it.
std::vector<GameObject*> PlaceSlots(Scene& scene, const LevelData& level) {
    GameObject& slots = scene.CreateObject("Slots");
    std::vector<GameObject*> markers;
    for (std::size_t i = 0; i < level.slots.size(); ++i) {
        GameObject& marker = Sprite(scene, slots.transform(), "Slot" + std::to_string(i + 1), "world/slot", level.slots[i], {kSlotSize, kSlotSize}, kSlot).gameObject();
        marker.SetTag("Slot");
        marker.AddComponent<PlaceTower>().index = static_cast<int>(i);
        GameObject& drop = scene.CreateObject("SlotUI", &marker.transform());
        drop.AddComponent<CircleCollider2D>(kSlotSize / 2).SetTrigger(true);
        drop.AddComponent<Slot>().value = static_cast<int>(i);
        markers.push_back(&marker);
    }
    return markers;
}

// Under everything else that takes the pointer, so it is created before them.
DelPanel& CreateGround(Scene& scene) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(kTapCatcherLayer);
    Sprite(scene, ground.transform(), "Grass", "world/grass", {}, kGroundSize, kGround);
    ground.AddComponent<BoxCollider2D>(kGroundSize).SetTrigger(true);
    return ground.AddComponent<DelPanel>();
}

GameObject* CreateGrid(Scene& scene, const LevelData& level) {
    if (!level.GridMap) return nullptr;
    GameObject& grid = scene.CreateObject("GridMap");
    grid.SetActive(false);
    for (std::size_t i = 0; i < level.slots.size(); ++i) {
        SpriteRenderer& mark = Sprite(scene, grid.transform(), "Cell" + std::to_string(i + 1), "world/slot_green", level.slots[i], {kSlotSize * 1.15f, kSlotSize * 1.15f}, kSlot + 1);
        mark.color = Color::Rgb(255, 255, 255, 150);
    }
    return &grid;
}

}  // namespace

void CreateLevelCamera(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>().backgroundColor = Color::Rgb(74, 122, 58);
    camera.AddComponent<AspectCam>();
    camera.AddComponent<CameraShake>();
}

LevelWorld CreateLevelWorld(Scene& scene, const LevelData& level) {
    LevelWorld world;
    world.catcher = &CreateGround(scene);
    DrawPaths(scene, level);
    world.slots = PlaceSlots(scene, level);
    world.grid = CreateGrid(scene, level);
    return world;
}

}  // namespace holdout
