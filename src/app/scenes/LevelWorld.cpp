/*
 * Turns a level's data into scenery and tap targets: the ground, a stretched sprite for each road
 * segment, scattered decorations, slot markers and an optional grid overlay. CreateLevelWorld
 * builds them and returns the pieces that the HUD, the slot controller and the camera framing use
 * later. The slot positions in the level data place the markers and the overlay cells and also
 * keep decorations away, so the three stay in step. LevelWorld holds plain pointers to objects
 * created through the scene and deletes nothing.
 */
#include "app/scenes/LevelWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
constexpr int kDecoration = -15;
// The grid overlay draws at kSlot + 1, so the value just above this one is taken.
constexpr int kSlot = -10;
constexpr float kPathWidth = 1.1f;
constexpr float kSlotSize = 1.25f;
constexpr Vec2 kGroundSize{24, 13.5f};
constexpr float kDecorationStep = 1.7f;       // world units between two grid points
constexpr float kDecorationShare = 0.45f;     // of the free grid points that get a decoration
// Half the road's width (0.55) plus half the largest decoration (just under 0.65) comes to 1.2, so
// a larger size or a wider road needs a larger clearance.
constexpr float kDecorationClearance = 1.2f;  // from a road's middle line or a slot

SpriteRenderer& Sprite(Scene& scene, Transform& parent, const std::string& name, const std::string& sprite, Vec2 at,
                       Vec2 size, int order) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition(at);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>(sprite, size);
    renderer.sortingOrder = order;
    return renderer;
}

std::string ThemeSprite(const LevelData& level, const std::string& name) { return "world/" + level.theme + "/" + name; }

// The piece is centred between the two points and is one road width longer than their distance, so
// neighbouring pieces overlap and fill the corner at a bend. From (0, 0) to (3, 4) the length is
// 5, which gives a 6.1 by 1.1 sprite at (1.5, 2), turned about 53 degrees.
void DrawSegment(Scene& scene, Transform& parent, const std::string& sprite, Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    SpriteRenderer& piece = Sprite(scene, parent, "Segment", sprite, (from + to) * 0.5f, {length + kPathWidth, kPathWidth}, kPath);
    piece.gameObject().transform().SetLocalRotation(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
}

void DrawPaths(Scene& scene, const LevelData& level) {
    GameObject& paths = scene.CreateObject("Paths");
    for (std::size_t p = 0; p < level.paths.size(); ++p) {
        GameObject& path = scene.CreateObject("Path" + std::to_string(p + 1), &paths.transform());
        const std::vector<Waypoint>& points = level.paths[p];
        // Written as i + 1 < size because size - 1 would wrap round on an empty path. A path of
        // one point draws nothing.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            DrawSegment(scene, path.transform(), ThemeSprite(level, "path"), points[i].position, points[i + 1].position);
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
        // Must stay the marker's first child: CreateSlotControl fetches it with GetChild(0).
        GameObject& drop = scene.CreateObject("SlotUI", &marker.transform());
        drop.AddComponent<CircleCollider2D>(kSlotSize / 2).SetTrigger(true);
        drop.AddComponent<Slot>().value = static_cast<int>(i);
        markers.push_back(&marker);
    }
    return markers;
}

// Under everything else that takes the pointer, so it is created before them.
DelPanel& CreateGround(Scene& scene, const LevelData& level) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(kTapCatcherLayer);
    Sprite(scene, ground.transform(), "Grass", ThemeSprite(level, "ground"), {}, kGroundSize, kGround);
    ground.AddComponent<BoxCollider2D>(kGroundSize).SetTrigger(true);
    return ground.AddComponent<DelPanel>();
}

// Distance to the nearest point of any road segment, or 1e9 when there is none. For a segment from
// (0, 0) to (4, 0) and p at (6, 1), t is 24 / 16 = 1.5, clamped to 1, so the distance is measured
// to the end point and is about 2.24.
float DistanceToRoad(Vec2 p, const LevelData& level) {
    float best = 1e9f;
    for (const std::vector<Waypoint>& path : level.paths)
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            Vec2 a = path[i].position, ab = path[i + 1].position - a;
            // The lower bound on the divisor avoids dividing by zero when two waypoints coincide;
            // t is then 0.
            float t = std::clamp((p - a).Dot(ab) / std::max(ab.SqrLength(), 1e-6f), 0.0f, 1.0f);
            best = std::min(best, Vec2::Distance(p, a + ab * t));
        }
    return best;
}

bool NearSlot(Vec2 p, const LevelData& level) {
    return std::any_of(level.slots.begin(), level.slots.end(), [p](Vec2 s) { return Vec2::Distance(p, s) < kDecorationClearance; });
}

// Trees, rocks and the like of the level's theme, strewn over the ground on a jittered grid
// with the level number as seed, so a level looks the same on every visit. None stands on a road
// or a slot, where it would hide what the player must see.
void Decorate(Scene& scene, const LevelData& level) {
    GameObject& decorations = scene.CreateObject("Decorations");
    std::uint32_t seed = 2654435761u * static_cast<std::uint32_t>(level.scenesValue + 1);
    // Advances the seed with wrapping 32-bit arithmetic and keeps its top 24 bits, which a float
    // holds exactly, so the result is at least 0 and below 1.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (float y = -kGroundSize.y / 2 + 0.6f; y < kGroundSize.y / 2; y += kDecorationStep)
        for (float x = -kGroundSize.x / 2 + 0.6f; x < kGroundSize.x / 2; x += kDecorationStep) {
            // Each grid point takes five draws, all made before the skip test can end early.
            // Moving a slot or road therefore leaves the other decorations as they were, while an
            // added draw reshuffles the whole level.
            Vec2 at{x + (next() - 0.5f) * kDecorationStep, y + (next() - 0.5f) * kDecorationStep};
            float kind = next(), size = 0.8f + 0.5f * next();
            if (next() > kDecorationShare || DistanceToRoad(at, level) < kDecorationClearance || NearSlot(at, level)) continue;
            // A kind of 0.7 becomes 2.1, is cut to 2 and picks "deco3".
            std::string sprite = ThemeSprite(level, "deco" + std::to_string(1 + static_cast<int>(kind * 3) % 3));
            Sprite(scene, decorations.transform(), "Decoration", sprite, at, {size, size}, kDecoration);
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

GameObject& CreateLevelCamera(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>().backgroundColor = Color::Rgb(30, 34, 48);
    camera.AddComponent<AspectCam>();
    camera.AddComponent<CameraShake>();
    return camera;
}

LevelWorld CreateLevelWorld(Scene& scene, const LevelData& level) {
    LevelWorld world;
    world.catcher = &CreateGround(scene, level);
    DrawPaths(scene, level);
    Decorate(scene, level);
    world.slots = PlaceSlots(scene, level);
    // The same radius as the drop targets' colliders, so code that keeps clear of slots agrees
    // with what takes the taps.
    world.slotRadius = kSlotSize / 2;
    world.grid = CreateGrid(scene, level);
    return world;
}

}  // namespace holdout
