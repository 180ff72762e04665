#pragma once
// The scene's sound service: every screen and level part plays its effects through it. Each
// effect plays only while the profile's "Sound" is on (the before-wave cue follows "Music").

#include <memory>
#include <vector>

#include "common/SceneInstance.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace holdout {

class AudioSource;
using Clip = std::shared_ptr<const AudioClip>;

class SoundManager final : public Component, public SceneInstance<SoundManager> {
public:
    struct Sound {
        std::vector<Clip> dieSound;
    };

    void Awake() override;
    void OnDestroy() override;

    void ButtonOnclick() { PlayFixed(Clickbtn_sound); }
    void SoundTakeMONEY() { PlayFixed(takeMONEYSound); }
    void OnClick_btnScroll() { PlayFixed(Clickbtn_scroll); }
    void SellGunSound() { PlayFixed(Sound_SellGun); }
    void BuildGunSound() { PlayFixed(Sound_BuildGun); }
    void UpGradeSound() { PlayFixed(Sound_upgrade); }
    void Victory_Sound() { PlayFixed(Sound_Victory); }
    void Defeat_Sound() { PlayFixed(Sound_Defeat); }
    void PullGun_Sound() { PlayFixed(Sound_PullGun); }
    void GateOpen() { PlayFixed(GateOpenSound); }
    void GateClose() { PlayFixed(GateCloseSound); }
    void DisableBtn() { PlayFixed(DisableBtnClick); }
    void CameraCapture() { PlayFixed(cameraClicked); }
    void DropBomSound() { PlayFixed(Sound_BombSupport); }
    void Before_EnemySound();
    void PlaySingle(const Clip& clip);
    void RandomizeSfx(const std::vector<Clip>& clips);
    void RandomEnemySound(int index);
    void EnemySound(int) {}

    // Scene data: the sources (children of the manager) and the clips.
    AudioSource* efxSource = nullptr;
    AudioSource* enemySource = nullptr;
    AudioSource* musicSource = nullptr;
    AudioSource* ButtonClick = nullptr;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    std::vector<Sound> enemySound;
    Clip Clickbtn_sound, takeMONEYSound, Clickbtn_scroll, Sound_SellGun, Sound_upgrade, Sound_BuildGun, GateCloseSound,
        GateOpenSound, DisableBtnClick, cameraClicked, Sound_Victory, Sound_Defeat, Sound_BeforeEnemy, Sound_PullGun,
        Sound_BombSupport;

private:
    void PlayFixed(const Clip& clip);
    void PlayVaried(AudioSource* source, const std::vector<Clip>& clips);

};

}  // namespace holdout
