/*
 * Fills the achievements panel with one row per achievement and handles its back button. The rows
 * are created on the first opening, in three passes over the same list that set their order, and
 * each new row is placed below the last while the scroll area grows with it. Later openings only
 * repeat the pop-in.
 */
#include "menus/Achievements.h"

#include "common/RequiredField.h"
#include "level/AchievementBadge.h"
#include "menus/AchiementItem.h"
#include "platform/core/GameObject.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.5f;

void PopIn(const ObjectRef& object) {
    GameObject* o = object.Get();
    if (!o) return;
    o->transform().SetLocalScale({kPopScale, kPopScale});
    Tweens::Scale(*o, {1, 1}, kPopSeconds);
}

}  // namespace

void Achievements::Start() {
    if (Button* back = Require(*this, btn_Back, "btn_Back")) back->onClick.Add([this] { OnClickBack(); }, Ref<Component>(this));
    gameManager.Reset(GameObject::Find("GameManager"));
}

void Achievements::OnEnable() {
    // Guards against duplicates: building again would append a second set of rows under the first.
    if (count == 0) UpdateAchi();
    ++count;
    PopIn(panel_Achievements);
    PopIn(panel_Scroll);
}

void Achievements::UpdateAchi() {
    auto pass = [this](auto wanted) {
        for (std::size_t i = 0; i < achi.size(); ++i)
            if (wanted(achi[i], static_cast<int>(i))) Instantiate_itemAchi(static_cast<int>(i));
    };
    auto collected = [](int id) { return ProfileStore::ReadInt(CollectedKey(id)); };
    // Rewards waiting to be collected come first, then unfinished achievements, then those already
    // collected. The conditions exclude one another, so no achievement gets two rows.
    pass([&](const Achievement& a, int id) { return collected(id) == 0 && ProfileStore::ReadInt(a.key) >= a.totalProgress; });
    pass([&](const Achievement& a, int id) { return collected(id) == 0 && ProfileStore::ReadInt(a.key) < a.totalProgress; });
    pass([&](const Achievement&, int id) { return collected(id) == 1; });
}

// The id is the index in achi and also selects the collected flag, so reordering achi would attach
// stored flags to other achievements.
void Achievements::Instantiate_itemAchi(int id) {
    RectTransform* list = Require(*this, panel_AchiScroll, "panel_AchiScroll");
    if (!list || !AchievementItem || id < 0 || id >= static_cast<int>(achi.size())) return;
    const Achievement& a = achi[static_cast<std::size_t>(id)];
    AchiementItem& row = AchievementItem(list->gameObject().transform());
    row.SetValueAchi(id, a.infor1, a.infor2, a.key, a.totalProgress, a.money);
    if (RectTransform* rect = row.gameObject().GetComponent<RectTransform>()) {
        // Anchored to the top centre, so the offsets below count down from the list's upper edge
        // and hold as it grows.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        // The half centres a row in its slot: with a rowSpacing of 100 the first row stands at -50
        // and the second at -150.
        rect->anchoredPosition = {0, -(static_cast<float>(rows_) + 0.5f) * rowSpacing};
    }
    ++rows_;
    // The height follows the rows actually created, so an entry refused above leaves no empty
    // slot.
    list->sizeDelta.y = static_cast<float>(rows_) * rowSpacing;
}

void Achievements::OnClickBack() {
    // The badge is optional: without a manager or a badge on it, the panel still closes.
    if (GameObject* manager = gameManager.Get())
        if (AchievementBadge* badge = manager->GetComponent<AchievementBadge>()) badge->LoadAchi();
    if (SoundManager* sounds = SoundManager::instance()) sounds->ButtonOnclick();
    if (GameObject* panel = panel_Achievements.Get()) panel->SetActive(false);
}

}  // namespace holdout
