/*
 * Answers the back button by showing a dialog or loading a scene, and keeps game time running
 * during that load.
 */
#include "level/EscapeEvent.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"

namespace holdout {

void EscapeEvent::Update() {
    // Repeated each frame until the load is done, so a paused level does not stay at time scale 0.
    if (async && !async->isDone) Time::SetTimeScale(1);
    EventSystem* events = EventSystem::Current();
    if (events && events->backPressedThisFrame()) OnClick();
}

void EscapeEvent::OnClick() {
    if (leaveTheApplication) {
        if (GameObject* dialog = dialog_load.Get()) dialog->SetActive(true);
    } else if (!sceneName.empty()) {
        async = Engine::Current().scenes().LoadSceneAsync(sceneName);
    }
}

}  // namespace holdout
