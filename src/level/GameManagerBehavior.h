#pragma once
// The state of the level being played, on the object named "GameManager": money, health, score,
// waves, kills and the level-over flag, each shown on its HUD label the moment it changes. In the
// main menu the same component plays the menu music, runs the profile's first-run block and shows
// the badge counting achievement rewards ready to collect.

#include <array>
#include <memory>

#include "level/AchievementBadge.h"
#include "level/LevelResults.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Label;
class SoundManager;

class GameManagerBehavior final : public Component, public AchievementBadge {
public:
    // Starting values per difficulty grade (index grade - 1: Easy, Medium, Hard).
    struct Level {
        std::array<int, 3> MONEYLevel{};
        std::array<int, 3> HeathLevel{};
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // The level state of the running scene (the object named "GameManager"), or null.
    static GameManagerBehavior* Find();

    int MONEY() const { return _money; }
    void SetMONEY(int value);
    int Score() const { return score; }
    void SetScore(int value);
    int Health() const { return health; }
    void SetHealth(int value);
    int Wave() const { return wave; }
    void SetWave(int value);
    int MaxWave() const { return maxwave; }
    void SetMaxWave(int value);
    int KillInLevel() const { return killinlevel; }
    void SetKillInLevel(int value);

    // The kill target of a timed level on a grade, or 0 for a level without a clock.
    static int KillTarget(int levelNumber, int grade);
    // The grade to play: "Grade" from the profile, Easy when it is not 1 to 3. The level state
    // warns about a missing grade once, when the level starts; the other readers keep quiet.
    static int PlayedGrade(bool warnIfMissing = false);

    // Menu: recounts the ready achievement rewards a second later and shows them on the badge.
    void LoadAchi() override;

    // Scene data.
    int scenesValue = 0;  // level number 1 to 20; 0 in the main menu
    Level levels;
    std::shared_ptr<const AudioClip> SoundMap;
    std::shared_ptr<const AudioClip> SoundLevel;
    Ref<Label> MONEYLabel, scoreIngame, waveLabel, waveMax, finalwave, Level_Infor, KilledText, healthLabel;
    ObjectRef GridMap;
    ObjectRef panel_GameOver;
    Ref<Label> Text_Achi;  // menu: the number of rewards ready to collect
    ObjectRef RedCircle;   // menu: the badge behind that number
    ObjectRef panel_Achi;  // menu: the achievements panel, whose list the badge counts
    // A timed level's number of waves: its MaxWave is the kill target, so the final-wave notice
    // counts these instead and the target beside the kill count stays up. 0 on other levels.
    int timedWaves = 0;

    // State read by the other level parts.
    bool gameOver = false;
    // What the towers did and what got through, for the result screens.
    LevelResults results;

private:
    void StartMusic();
    void LoseLevel();
    Routine CountAchievements();

    SoundManager* soundManager = nullptr;
    int _money = 0;
    int score = 0;
    int wave = 0;
    int killinlevel = 0;
    int maxwave = 0;
    int health = 0;
};

}  // namespace holdout
