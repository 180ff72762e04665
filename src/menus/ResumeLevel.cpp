/*
 * Fills in and shows the resume question only when the offer has a level pending, then passes the
 * player's answer back to that offer. Accepting yields the scene to load behind the gate,
 * declining just closes the dialog. While leaving_ is set, both buttons are ignored.
 */
#include "menus/ResumeLevel.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"

namespace holdout {

std::string ResumeLevel::Question(const LevelResumeOffer::Waiting& w) {
    return "Resume level " + std::to_string(w.level) + " (wave " + std::to_string(w.wave) + "/" + std::to_string(w.waves) + ")?";
}

void ResumeLevel::OfferIfPending() {
    std::optional<LevelResumeOffer::Waiting> waiting = offer ? offer->Pending() : std::nullopt;
    if (!waiting) return;
    if (Label* label = text_Question.Get()) label->text = Question(*waiting);
    SetShown(dialog.Get(), true);
}

// The dialog stays up under the closing gate: its routine carries the scene change.
void ResumeLevel::Act() {
    if (leaving_) return;
    PlayClickSound();
    int scene = offer ? offer->Accept() : 0;
    // Scene 0 stands for nothing to resume, as does a missing offer.
    if (scene == 0) return Hide();
    leaving_ = true;
    StartRoutine(GateTransition([this, scene] {
        // Only a failed load frees the buttons again.
        if (!Engine::Current().scenes().LoadScene(scene)) leaving_ = false;
    }));
}

void ResumeLevel::GoBack() {
    if (leaving_) return;
    PlayClickSound();
    if (offer) offer->Decline();
    Hide();
}

}  // namespace holdout
