/*
 * Shared helpers for the level's screens, which accept absent parts and absent sound managers by
 * doing nothing. Sizing and popping in both go through SetSize, so a part's old tween ends before
 * its scale changes.
 */
#include "level/LevelUi.h"

#include "common/RequiredField.h"
#include "menus/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace holdout {

void OnClick(Component& owner, const Ref<Button>& button, std::string_view field, std::function<void()> handler) {
    if (Button* b = Require(owner, button, field)) b->onClick.Add(std::move(handler), Ref<Component>(owner));
}

void SetShown(GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetSize(GameObject* part, float size) {
    if (!part) return;
    // Killed first, since a tween still running would overwrite the new scale on its next step.
    Tweens::Kill(*part);
    part->transform().SetLocalScale({size, size});
}

TweenHandle PopIn(GameObject& box) {
    SetSize(&box, 1.2f);
    return Tweens::Scale(box, {1, 1}, 0.5f).SetRealTime();
}

void PlayClickSound() {
    // The manager is looked up at each press, so no pointer to it is kept between scenes.
    if (SoundManager* sounds = SoundManager::instance()) sounds->ButtonOnclick();
}

void StopMusic() {
    if (SoundManager* sounds = SoundManager::instance())
        if (sounds->musicSource) sounds->musicSource->Stop();
}

}  // namespace holdout
