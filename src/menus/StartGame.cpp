#include "menus/StartGame.h"

#include "menus/MenuUi.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace holdout {

void StartGame::Start() {
    if (GameObject* title = panelStart.Get()) Tweens::MoveAnchored(*title, posIn, duration).SetEase(Ease::OutBack);
    WireClick(*this, btn_Start, "btn_Start", [this] { OnClickStart(); });
    WireClick(*this, btn_More, [] { MenuClickSound(); });  // a title may go without it
}

void StartGame::OnClickStart() {
    MenuClickSound();
    GameObject* title = panelStart.Get();
    if (!title) return ShowPart(panelMap, true);
    Tweens::MoveAnchored(*title, posOut, 1).SetEase(Ease::OutBack).OnComplete([this] { ShowPart(panelMap, true); });
}

}  // namespace holdout
