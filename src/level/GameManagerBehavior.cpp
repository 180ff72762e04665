/*
 * Acts as the menu when scenesValue is 0 and as a level otherwise. Awake finds the sound manager
 * that OnEnable then needs for the music, and Start fills in the level's numbers for the played
 * grade. Changes go through setters that store the value and rewrite its label in one step.
 * SetHealth is also the way into defeat: at zero or below it runs LoseLevel, and gameOver keeps
 * that from happening twice.
 */
#include "level/GameManagerBehavior.h"

#include "common/RequiredField.h"
#include "level/AchievementList.h"
#include "level/CameraShake.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "profile/ProfileSetup.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

// A label that resolves to null is skipped here and in SetText, so a scene can do without some
// labels while the setters still store their values.
void Show(const Ref<Label>& label, bool visible) {
    if (Label* l = label.Get()) l->gameObject().SetActive(visible);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (Label* l = label.Get()) l->text = std::move(text);
}

const char* GradeSuffix(int grade) {
    switch (grade) {
        case 1: return " - EASY";
        case 2: return " - MEDIUM";
        case 3: return " - HARD";
        default: return nullptr;
    }
}

}  // namespace

GameManagerBehavior* GameManagerBehavior::Find() {
    GameObject* object = GameObject::Find("GameManager");
    return object ? object->GetComponent<GameManagerBehavior>() : nullptr;
}

int GameManagerBehavior::KillTarget(int levelNumber, int grade) {
    if (grade < 1 || grade > 3) return 0;
    switch (levelNumber) {
        // Each grade adds 10 kills: level 4 on grade 3 needs 110 + 30 = 140.
        case 4: return 110 + 10 * grade;
        case 9: return 105 + 10 * grade;
        case 13: return 145 + 10 * grade;
        case 20: return 120 + 10 * grade;
        // Zero tells Start to leave maxwave as it is.
        default: return 0;
    }
}

// The result lies in 1 to 3 whatever the profile holds, which is what lets Start use grade - 1 as
// an index into the three-entry arrays.
int GameManagerBehavior::PlayedGrade(bool warnIfMissing) {
    int grade = ProfileStore::ReadInt("Grade");
    if (grade >= 1 && grade <= 3) return grade;
    if (warnIfMissing)
        Log::Warning("<color=yellow>level started without a difficulty (Grade " + std::to_string(grade) + "); playing Easy</color>");
    return 1;
}

void GameManagerBehavior::Awake() {
    if (GameObject* object = GameObject::Find("SoundManager")) soundManager = object->GetComponent<SoundManager>();
}

void GameManagerBehavior::OnEnable() {
    Time::SetTimeScale(1);
    StartMusic();
    if (scenesValue == 0 && !RunFirstRunBlock()) LoadAchi();  // a new profile has nothing to count yet
}

void GameManagerBehavior::LoadAchi() { StartRoutine(CountAchievements()); }

Routine GameManagerBehavior::CountAchievements() {
    co_await WaitForSeconds(1);
    // Looked up after the wait, so the count is of the list as it stands then. Without a panel or
    // a list the count is 0, which hides the badge and empties its text.
    GameObject* panel = panel_Achi.Get();
    const AchievementList* list = panel ? panel->GetComponent<AchievementList>() : nullptr;
    int ready = list ? CountReady(list->Entries()) : 0;
    if (GameObject* badge = RedCircle.Get()) badge->SetActive(ready > 0);
    SetText(Text_Achi, ready > 0 ? std::to_string(ready) : "");
}

void GameManagerBehavior::StartMusic() {
    // Without a sound manager or a music source the level simply runs without music.
    if (!soundManager || !soundManager->musicSource) return;
    AudioSource& music = *soundManager->musicSource;
    if (ProfileStore::ReadInt("Music") == 1) {
        music.SetClip(scenesValue == 0 ? SoundMap : SoundLevel);
        music.Play();
    } else {
        music.Stop();
    }
}

void GameManagerBehavior::Start() {
    if (scenesValue == 0) return;
    int grade = PlayedGrade(true);
    SetMONEY(levels.MONEYLevel[grade - 1]);
    SetHealth(levels.HeathLevel[grade - 1]);
    if (const char* suffix = GradeSuffix(grade)) SetText(Level_Infor, "LEVEL " + std::to_string(scenesValue) + suffix);
    // The target has to be in place before SetWave(0) below, which measures the wave against
    // maxwave when timedWaves is 0.
    if (int target = KillTarget(scenesValue, grade)) SetMaxWave(target);
    SetWave(0);
    SetScore(0);
    if (ProfileStore::ReadInt("Grid") == 2)
        if (GameObject* grid = GridMap.Get()) grid->SetActive(true);
}

void GameManagerBehavior::SetMONEY(int value) {
    _money = value;
    SetText(MONEYLabel, "$ " + std::to_string(value));
}

void GameManagerBehavior::SetScore(int value) {
    score = value;
    SetText(scoreIngame, std::to_string(value));
}

void GameManagerBehavior::SetMaxWave(int value) {
    maxwave = value;
    SetText(waveMax, "/ " + std::to_string(value));
}

void GameManagerBehavior::SetKillInLevel(int value) {
    killinlevel = value;
    SetText(KilledText, "KILL " + std::to_string(value) + " ");
}

void GameManagerBehavior::SetWave(int value) {
    wave = value;
    int m = timedWaves > 0 ? timedWaves : maxwave;
    // Waves count from 0, so with m = 12 the final notice appears at value 11 and stays for 12.
    // While m is still 0, the m >= 1 test keeps wave 0 from passing as the last one.
    bool last = value + 1 == m || (value == m && m >= 1);
    Show(waveLabel, !last);
    if (timedWaves == 0) Show(waveMax, !last);
    Show(finalwave, last);
    if (!last) SetText(waveLabel, "WAVE " + std::to_string(value + 1) + " ");
}

void GameManagerBehavior::SetHealth(int value) {
    // health begins at 0, so a positive starting value set by Start is a rise and does not shake
    // the camera.
    if (value < health)
        if (CameraShake* shake = CameraShake::Main()) shake->Shake();
    health = value;
    // The label stops at 0, while health keeps the negative value.
    SetText(healthLabel, value < 0 ? "0" : std::to_string(value));
    if (health > 0 || gameOver) return;
    LoseLevel();
}

void GameManagerBehavior::LoseLevel() {
    // Set first: from here on SetHealth returns early, so later hits neither count a second defeat
    // nor slide the panel in again.
    gameOver = true;
    // Written ahead of the panel check, so a scene that lacks the panel still counts the defeat.
    ProfileStore::WriteInt("DefeatTimes", ProfileStore::ReadInt("DefeatTimes") + 1);
    GameObject* panel = Require(*this, panel_GameOver, "panel_GameOver");
    if (!panel) return;
    panel->SetActive(true);
    Tweens::MoveAnchored(*panel, {0, 0}, 1.5f).SetEase(Ease::OutBack);
}

}  // namespace holdout
