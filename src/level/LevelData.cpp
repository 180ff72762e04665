#include "level/LevelData.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"

namespace holdout {
namespace {

using nlohmann::json;

// Thrown only inside this file and caught in ParseLevel: it carries the field's path.
struct FieldError {
    std::string field;
    std::string problem;
};

[[noreturn]] void Fail(const std::string& field, const std::string& problem) { throw FieldError{field, problem}; }

const json& Member(const json& obj, const std::string& key, const std::string& field) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(field, "missing");
    return *it;
}

int Int(const json& v, const std::string& field, int min, int max) {
    if (!v.is_number_integer()) Fail(field, "must be a whole number");
    long long n = v.get<long long>();
    if (n < min || n > max) Fail(field, "must be between " + std::to_string(min) + " and " + std::to_string(max));
    return static_cast<int>(n);
}

float Positive(const json& v, const std::string& field) {
    if (!v.is_number()) Fail(field, "must be a number");
    double d = v.get<double>();
    if (!(d > 0)) Fail(field, "must be greater than 0");
    return static_cast<float>(d);
}

Vec2 Point(const json& v, const std::string& field) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3 || !v[0].is_number() || !v[1].is_number())
        Fail(field, "must be [x, y] or [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>()};
}

const json& Array(const json& obj, const std::string& key, const std::string& field, std::size_t minSize) {
    const json& a = Member(obj, key, field);
    if (!a.is_array()) Fail(field, "must be a list");
    if (a.size() < minSize) Fail(field, "needs at least " + std::to_string(minSize) + " entr" + (minSize == 1 ? "y" : "ies"));
    return a;
}

std::array<int, 3> PerGrade(const json& obj, const std::string& key) {
    const json& a = Array(obj, key, key, 3);
    if (a.size() != 3) Fail(key, "needs exactly 3 entries (Easy, Medium, Hard)");
    std::array<int, 3> out{};
    for (std::size_t g = 0; g < 3; ++g) out[g] = Int(a[g], key + "[" + std::to_string(g) + "]", 1, 1000000);
    return out;
}

std::string PathKey(int p) { return p == 0 ? "waypoints" : "waypoints" + std::to_string(p + 1); }

void ReadPaths(const json& doc, LevelData& level) {
    for (int p = 0; p < LevelData::kMaxPaths; ++p) {
        std::string key = PathKey(p);
        if (!doc.contains(key)) break;
        const json& a = Array(doc, key, key, 2);
        std::vector<Waypoint> path;
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::string field = key + "[" + std::to_string(i) + "]";
            Waypoint w{Point(a[i], field), a[i].size() == 3 ? a[i][2].get<float>() : 0.0f};
            path.push_back(w);
        }
        level.paths.push_back(std::move(path));
    }
    if (level.paths.empty()) Fail("waypoints", "missing");
}

// A selector may only name a path the level has.
void CheckSelector(int selector, std::size_t paths, const std::string& field) {
    auto need = [&](std::size_t n) {
        if (paths < n) Fail(field, "selector " + std::to_string(selector) + " needs " + std::to_string(n) + " paths, the level has " + std::to_string(paths));
    };
    switch (selector) {
        case 1: need(1); break;
        case 2: case 7: need(2); break;
        case 3: need(3); break;
        case 4: case 5: need(4); break;
        case 6: need(5); break;
        default: break;  // the enemy keeps its template's path
    }
}

WaveData ReadWave(const json& w, const std::string& field, std::size_t paths) {
    if (!w.is_object()) Fail(field, "must be an object");
    WaveData wave;
    const json& templates = Array(w, "enemyTemplate", field + ".enemyTemplate", 1);
    std::size_t n = templates.size();
    for (const char* key : {"spawnInterval", "maxEnemies", "numberWave"})
        if (Array(w, key, field + "." + key, 1).size() != n)
            Fail(field + "." + key, "needs one entry per slot (" + std::to_string(n) + ")");
    for (std::size_t s = 0; s < n; ++s) {
        std::string at = "[" + std::to_string(s) + "]";
        if (!templates[s].is_string() || templates[s].get<std::string>().empty()) Fail(field + ".enemyTemplate" + at, "must be a template name");
        wave.enemyTemplate.push_back(templates[s].get<std::string>());
        wave.spawnInterval.push_back(Positive(w["spawnInterval"][s], field + ".spawnInterval" + at));
        wave.maxEnemies.push_back(Int(w["maxEnemies"][s], field + ".maxEnemies" + at, 0, 10000));
        int selector = Int(w["numberWave"][s], field + ".numberWave" + at, 0, 99);
        CheckSelector(selector, paths, field + ".numberWave" + at);
        wave.numberWave.push_back(selector);
    }
    return wave;
}

bool Flag(const json& doc, const std::string& key) {
    if (!doc.contains(key)) return false;
    if (!doc[key].is_boolean()) Fail(key, "must be true or false");
    return doc[key].get<bool>();
}

std::string Text(const json& doc, const std::string& key) {
    if (!doc.contains(key)) return "";
    if (!doc[key].is_string()) Fail(key, "must be a text");
    return doc[key].get<std::string>();
}

LevelData ReadLevel(const json& doc) {
    if (!doc.is_object()) Fail("(top)", "must be an object");
    LevelData level;
    level.scenesValue = Int(Member(doc, "scenesValue", "scenesValue"), "scenesValue", 1, 20);
    level.MONEYLevel = PerGrade(doc, "MONEYLevel");
    level.HeathLevel = PerGrade(doc, "HeathLevel");
    ReadPaths(doc, level);
    const json& slots = Array(doc, "slots", "slots", 1);
    for (std::size_t i = 0; i < slots.size(); ++i) level.slots.push_back(Point(slots[i], "slots[" + std::to_string(i) + "]"));
    const json& waves = Array(doc, "waves", "waves", 1);
    for (std::size_t i = 0; i < waves.size(); ++i) level.waves.push_back(ReadWave(waves[i], "waves[" + std::to_string(i) + "]", level.paths.size()));
    if (doc.contains("timeBetweenWaves")) level.timeBetweenWaves = Int(doc["timeBetweenWaves"], "timeBetweenWaves", 1, 600);
    if (doc.contains("timeUp")) level.timeUp = Positive(doc["timeUp"], "timeUp");
    level.KilledText = Flag(doc, "KilledText");
    level.GridMap = Flag(doc, "GridMap");
    level.music = Text(doc, "music");
    level.title = Text(doc, "title");
    return level;
}

}  // namespace

LevelLoad ParseLevel(const std::string& jsonText, const std::string& fileName) {
    LevelLoad result;
    json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) {
        result.error = fileName + ": not valid JSON";
        return result;
    }
    try {
        result.level = ReadLevel(doc);
    } catch (const FieldError& e) {
        result.error = fileName + ": " + e.field + ": " + e.problem;
    } catch (const json::exception& e) {
        result.error = fileName + ": " + e.what();
    }
    return result;
}

LevelLoad LoadLevel(const std::string& path) {
    std::ifstream file(path);
    if (!file) return {{}, path + ": cannot be read"};
    std::stringstream text;
    text << file.rdbuf();
    return ParseLevel(text.str(), path);
}

std::string LevelFilePath(int levelNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "levels/level%02d.json", levelNumber);
    return AssetPath(name);
}

}  // namespace holdout
