#include "PlayLevel.h"

#include <memory>

#include "app/EngineSetup.h"
#include "app/scenes/SceneCatalogue.h"
#include "common/RandomCenter.h"
#include "level/GameManagerBehavior.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/FrontEnd.h"
#include "towers/Control.h"

namespace holdout::campaign {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kSpeed = 2;              // the player's double-speed button
constexpr float kLongestLevel = 1800;    // game seconds; no level runs near this long
constexpr unsigned kSeed = 1;            // the same draws of path every run: the table repeats

// "NumberGun" for a loadout: one character per slot, "a" for tower 10, "0" for an empty slot.
std::string LoadoutKey(const std::vector<int>& loadout) {
    std::string key;
    for (int t : loadout) key += t == 10 ? 'a' : static_cast<char>('0' + t);
    while (key.size() < 5) key += '0';
    return key;
}

}  // namespace

Outcome PlayLevel(int level, int grade, const Plan& plan) {
    Log::SetEchoToStderr(false);
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    ProfileStore::WriteInt("Grade", grade);
    ProfileStore::WriteInt("Level", level - 1);
    ProfileStore::WriteString("NumberGun", LoadoutKey(plan.loadout));
    RandomCenter::Instance().InitState(kSeed);
    Outcome out;
    {
        Engine engine;
        AddHeadlessFrontEnd(engine);
        engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
        AddGameSystems(engine);
        RegisterScenes(engine.scenes());
        engine.scenes().LoadSceneNow("Level" + std::to_string(level));
        engine.Step(kFrame);
        Time::SetTimeScale(kSpeed);
        const float start = Time::time();
        BuildPlayer builder(plan.steps);
        GameManagerBehavior* state = GameManagerBehavior::Find();
        while (state && !state->gameOver && Time::time() - start < kLongestLevel) {
            if (Control* control = Control::instance()) builder.Act(*control);
            engine.Step(kFrame);
            state = GameManagerBehavior::Find();
        }
        if (state) {
            out.won = state->gameOver && state->Health() > 0;
            out.health = std::max(state->Health(), 0);
            out.score = state->Score();
        }
        out.gameSeconds = Time::time() - start;
        // The victory screen pays its coins as it opens, a frame after the level ends.
        engine.Step(kFrame);
        out.kills = ProfileStore::ReadInt("CountAllEnemiesIsKilled", 0);
        out.coins = ProfileStore::ReadInt("Money", 0);
    }
    ProfileStore::Uninstall();
    return out;
}

}  // namespace holdout::campaign
