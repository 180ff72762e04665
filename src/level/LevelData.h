#pragma once
// The scene data of one level, read from assets/levels/levelNN.json and checked when the level
// scene loads. A bad file is refused with a message naming the file and the field.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace holdout {

struct Waypoint {
    Vec2 position;
    float z = 0;  // depth; enemies below a waypoint are drawn in front of it
};

// One wave: a set of slots, each releasing `maxEnemies` of one kind at a fixed interval.
struct WaveData {
    std::vector<std::string> enemyTemplate;
    std::vector<float> spawnInterval;  // seconds between two releases of the slot
    std::vector<int> maxEnemies;
    std::vector<int> numberWave;  // path selector: 1-4 a path, 5 path 3 or 4, 6 path 5, 7 path 1 or 2
};

struct LevelData {
    static constexpr int kMaxPaths = 5;
    // Far above any level's needs (the shipped ones use at most 12 slots, 12 waves, 3 slots a
    // wave and 8 waypoints a path); a file beyond them is refused rather than loaded slowly.
    static constexpr std::size_t kMaxSlots = 200;
    static constexpr std::size_t kMaxWaves = 200;
    static constexpr std::size_t kMaxWaveSlots = 50;
    static constexpr std::size_t kMaxWaypoints = 500;

    int scenesValue = 0;                // level number, 1 to 20
    std::array<int, 3> MONEYLevel{};    // starting money per grade (Easy, Medium, Hard)
    std::array<int, 3> HeathLevel{};    // starting health per grade
    std::vector<std::vector<Waypoint>> paths;  // 1 to 5 paths, entry first, goal last
    std::vector<Vec2> slots;            // tower slot positions
    std::vector<WaveData> waves;
    int timeBetweenWaves = 5;           // seconds between two waves
    std::optional<float> timeUp;        // seconds on the clock; only the timed levels have one
    bool KilledText = false;            // the HUD shows a kill count
    bool GridMap = false;               // the scene has a placement grid overlay
    std::string music;                  // clip name of the level music
    std::string title;                  // shown on the level map and the HUD
    std::string theme = "fields";       // the scenery: one of LevelThemes()

    bool timed() const { return timeUp.has_value(); }
};

struct LevelLoad {
    LevelData level;
    std::string error;  // "file: field: problem", empty when the file was good
};

// The sceneries a level can be set in; each has its own ground, road and decoration art.
const std::vector<std::string>& LevelThemes();

LevelLoad ParseLevel(const std::string& jsonText, const std::string& fileName);
LevelLoad LoadLevel(const std::string& path);
// assets/levels/levelNN.json for level number n.
std::string LevelFilePath(int levelNumber);

}  // namespace holdout
