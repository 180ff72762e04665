/*
 * Chains the level map to the end of the title's slide, so the map is shown from the tween's
 * completion callback and not by the click itself.
 */
#include "menus/StartGame.h"

#include "menus/ResumeLevel.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void StartGame::Start() {
    if (GameObject* title = panelStart.Get()) Tweens::MoveAnchored(*title, posIn, duration).SetEase(Ease::OutBack);
    OnClick(*this, btn_Start, "btn_Start", [this] { OnClickStart(); });
    OnClick(*this, btn_More, [] { PlayClickSound(); });  // a title may go without it
    if (resume) resume->OfferIfPending();
}

void StartGame::OnClickStart() {
    PlayClickSound();
    GameObject* title = panelStart.Get();
    // Without a title there is no tween whose completion could show the map, so it is shown at
    // once.
    if (!title) return SetShown(panelMap, true);
    Tweens::MoveAnchored(*title, posOut, 1).SetEase(Ease::OutBack).OnComplete([this] { SetShown(panelMap, true); });
}

}  // namespace holdout
