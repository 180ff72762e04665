/*
 * Update polls the spawner each frame and shows the strip while a further wave is being held back.
 * When the wave number changes, ShowWave regroups that wave's slots by enemy template and fills
 * one entry per group. The seconds are refreshed separately, since they change while the wave
 * stays the same.
 */
#include "enemies/WavePreview.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "enemies/WaveSpawner.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/templates/Pool.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

// The first sprite an enemy template draws: its look in the strip.
std::string ArtOf(const std::string& enemyTemplate) {
    const Template* t = Pool::Current().templates().Find(enemyTemplate);
    if (!t) return "";
    std::vector<const TemplateNode*> nodes{&t->root()};
    // The list grows while it is walked, so the loop uses an index; iterators would be invalidated
    // by push_back. Appending children at the end visits the root first, then the tree level by
    // level.
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        for (const TemplateComponent& c : nodes[n]->components)
            if (c.type == "SpriteRenderer" && c.fields && c.fields->contains("sprite")) return c.fields->at("sprite").get<std::string>();
        for (const TemplateNode& child : nodes[n]->children) nodes.push_back(&child);
    }
    return "";
}

}  // namespace

// Slots naming the same template are added up: A×5, B×3, A×2 gives A 7 and B 3, in slot order. A
// wave number out of range gives an empty list.
std::vector<WavePreview::Group> WavePreview::GroupsOf(const WaveSpawner& spawner, int wave) {
    std::vector<Group> groups;
    const std::vector<WaveData>& waves = spawner.levelWaves();
    if (wave < 0 || wave >= static_cast<int>(waves.size())) return groups;
    const WaveData& w = waves[static_cast<std::size_t>(wave)];
    for (std::size_t s = 0; s < w.enemyTemplate.size() && s < w.maxEnemies.size(); ++s) {
        if (w.maxEnemies[s] <= 0) continue;
        auto same = [&](const Group& g) { return g.enemyTemplate == w.enemyTemplate[s]; };
        if (auto it = std::find_if(groups.begin(), groups.end(), same); it != groups.end()) it->count += w.maxEnemies[s];
        else groups.push_back({w.enemyTemplate[s], w.maxEnemies[s]});
    }
    return groups;
}

void WavePreview::Update() {
    WaveSpawner* source = spawner.Get();
    GameManagerBehavior* level = GameManagerBehavior::Find();
    GameObject* shown = strip.Get();
    if (!source || !level || !shown) return;
    int seconds = source->SecondsToNextWave();
    int wave = level->Wave();
    // SecondsToNextWave returns -1 when nothing is held back. After the last wave the number
    // equals the list's size, so the strip stays hidden.
    bool waiting = seconds >= 0 && !level->gameOver && wave < static_cast<int>(source->levelWaves().size());
    if (shown->activeSelf() != waiting) shown->SetActive(waiting);
    if (!waiting) return;
    if (wave != shownWave_) ShowWave(wave);
    // During the count-in the spawner writes its numbers to FinalWave, not to this label, so the
    // strip fills it even when spawnerCountsDown is set.
    if (Label* label = countdown.Get(); label && (source->countingIn() || !spawnerCountsDown)) {
        label->text = std::to_string(seconds);
        if (!label->gameObject().activeSelf()) label->gameObject().SetActive(true);
    }
}

void WavePreview::ShowWave(int wave) {
    shownWave_ = wave;
    WaveSpawner* source = spawner.Get();
    if (!source) return;
    std::vector<Group> groups = GroupsOf(*source, wave);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        GameObject* root = kinds[k].root.Get();
        if (!root) continue;
        // With three entries and two groups the third entry is hidden; groups beyond the last
        // entry are not shown.
        root->SetActive(k < groups.size());
        if (k >= groups.size()) continue;
        if (Image* art = kinds[k].art.Get()) art->sprite = ArtOf(groups[k].enemyTemplate);
        if (Label* count = kinds[k].count.Get()) count->text = "x" + std::to_string(groups[k].count);
    }
}

}  // namespace holdout
