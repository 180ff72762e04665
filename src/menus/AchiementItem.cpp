#include "menus/AchiementItem.h"

#include "common/RequiredField.h"
#include "platform/core/GameObject.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/Achievement.h"

namespace holdout {
namespace {

void SetText(const Ref<Label>& label, std::string text) {
    if (Label* l = label.Get()) l->text = std::move(text);
}

void ShowCollect(AchiementItem& row, bool button, bool done) {
    if (Button* b = row.btn_Money.Get()) b->gameObject().SetActive(button);
    if (GameObject* d = row.DoneAchi.Get()) d->SetActive(done);
}

}  // namespace

void AchiementItem::Start() {
    if (Button* b = Require(*this, btn_Money, "btn_Money")) b->onClick.Add([this] { OnClickMoney(); }, Ref<Component>(this));
}

void AchiementItem::SetValueAchi(int id, const std::string& infor1, const std::string& infor2, const std::string& key,
                                 int progress, int money) {
    KeyPlayerpref = key;
    TargetProgress = progress;
    Money = money;
    Id = id;
    SetText(text_Money, std::to_string(money));
    SetText(text_Name, infor1);
    int figure = ProfileStore::ReadInt(key);
    if (figure < progress) {
        ShowCollect(*this, false, false);
    } else {
        bool collected = ProfileStore::ReadInt(CollectedKey(id)) != 0;
        ShowCollect(*this, !collected, collected);
        figure = progress;  // a finished counter never shows more than its target
    }
    SetText(text_infor, infor1 + " <color=yellow>" + std::to_string(figure) + "/" + std::to_string(progress) + "</color> " + infor2);
}

void AchiementItem::OnClickMoney() {
    // The button hides once paid; a second press that still arrives (same frame) pays nothing.
    if (ProfileStore::ReadInt(CollectedKey(Id)) != 0) return;
    if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySingle(PickMONEY);
    ProfileStore::WriteInt("Money", ProfileStore::ReadInt("Money") + Money);
    ShowCollect(*this, false, true);
    ProfileStore::WriteInt(CollectedKey(Id), 1);
    ProfileStore::Flush();  // a coin balance is kept durable at once, like every other change of it
}

}  // namespace holdout
