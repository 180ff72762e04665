#pragma once
// An enemy walking its path of waypoints to the goal: one step a frame at `speed`, facing one of
// its eight direction sprites (its first eight children), its health bar shown for a while after
// each hit. At the goal it costs the level health; when destroyed it leaves its death effect and
// money popup behind.

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "enemies/EffectTemplates.h"
#include "enemies/SharedPath.h"
#include "enemies/TemplateName.h"
#include "level/LevelData.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class GameManagerBehavior;

class MoveEnemy final : public Component {
public:
    static constexpr int kDirections = 8;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Path length still to walk (depth included): towers aim at the enemy nearest the goal.
    float distanceToGoal() const;
    int Return_Value() const { return value; }
    // The lightning strike's effect and the money popup where the enemy stands.
    void OnDestroyZeus();
    // Shows the direction sprite of the segment from `currentWaypoint` to the next waypoint.
    void RotateIntoMoveDirection();

    // Each frame's step reads the fields from here to the next `public:` together, so they come
    // first and share a cache line.
    SharedPath waypoints;             // entry first, goal last; given by the spawner, shared by its enemies
    int currentWaypoint = 0;          // index of the waypoint last left
    float speed = 1;                  // world units per second of game time
    float timeUnhideHealth = 0;       // seconds the health bar stays visible
    int beginMove = 0;                // 0 until the first step: that one starts on waypoint 0

private:
    GameManagerBehavior* gameManager = nullptr;
    std::optional<bool> healthShown_;  // as last set; unknown before the first frame
    // The depth last handed to the sprites; NaN, equal to no depth, before the first. A float, not
    // an optional: the fields then fill their lines without padding.
    float spriteDepth_ = std::numeric_limits<float>::quiet_NaN();
    int current = 0;  // currentWaypoint as the frame began

public:
    float speedDefault = 1;           // the speed a slowing effect returns to
    int value = 0;                    // money paid when killed
    int lastStype = 0;                // direction sprite shown now
    int scoreBonus = 0;               // score paid when killed
    int indexSound = 0;               // death-sound set in the sound manager
    EffectTemplates effectTemplates;  // death effect, money popup and lightning strike effect

private:
    void ShowHealthBar();
    void Step();
    void ReachGoal();
    void SetDepth();
    GameObject* SpawnHere(const TemplateName& templateName) const;
    void SpawnMoneyPopup() const;

    ObjectHandleRef healthBar_, healthBarBackground_;
};

}  // namespace holdout
