#include "app/scenes/LevelWorld.h"

#include <cmath>
#include <numbers>
#include <string>

#include "level/AspectCam.h"
#include "level/CameraShake.h"
#include "level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace holdout {
namespace {

// Drawing order of the world, back to front; enemies and towers draw above these.
constexpr int kGround = -30;
constexpr int kPath = -20;
constexpr int kSlot = -10;
constexpr float kPathWidth = 1.1f;
constexpr float kSlotSize = 1.25f;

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

void PlaceSlots(Scene& scene, const LevelData& level) {
    GameObject& slots = scene.CreateObject("Slots");
    for (std::size_t i = 0; i < level.slots.size(); ++i) {
        SpriteRenderer& slot = Sprite(scene, slots.transform(), "Slot" + std::to_string(i + 1), "world/slot", level.slots[i], {kSlotSize, kSlotSize}, kSlot);
        slot.gameObject().SetTag("Slot");
        slot.gameObject().AddComponent<CircleCollider2D>(kSlotSize / 2).SetTrigger(true);
    }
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

GameObject* CreateLevelWorld(Scene& scene, const LevelData& level) {
    GameObject& ground = scene.CreateObject("Ground");
    Sprite(scene, ground.transform(), "Grass", "world/grass", {}, {24, 13.5f}, kGround);
    DrawPaths(scene, level);
    PlaceSlots(scene, level);
    return CreateGrid(scene, level);
}

}  // namespace holdout
