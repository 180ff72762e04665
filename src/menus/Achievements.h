#pragma once
// The achievements panel: lists every achievement with its progress, rewards ready to collect
// first, then those in progress, then those collected. The list is built the first time the panel
// opens and keeps its order while the panel object lives.

#include <functional>
#include <vector>

#include "level/AchievementList.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "profile/Achievement.h"

namespace holdout {

class AchiementItem;
class Button;
class RectTransform;
class Transform;

class Achievements final : public Component, public AchievementList {
public:
    // Builds one row under the given parent (the row template).
    using RowTemplate = std::function<AchiementItem&(Transform& parent)>;

    void Start() override;
    void OnEnable() override;

    std::span<const Achievement> Entries() const override { return achi; }

    void UpdateAchi();
    void Instantiate_itemAchi(int id);
    // Closes the panel and asks the menu badge to recount.
    void OnClickBack();

    // Scene data.
    Ref<Button> btn_Back;
    ObjectRef panel_Achievements;  // the panel itself: hiding it closes it
    ObjectRef panel_Scroll;        // its scroll frame
    Ref<RectTransform> panel_AchiScroll;  // the rows' container, top-anchored
    RowTemplate AchievementItem;
    std::vector<Achievement> achi;  // the ids are the indices
    float rowSpacing = 100;         // canvas units from one row's top to the next

    int count = 0;  // times the panel was opened

private:
    ObjectRef gameManager;  // the menu's level state object, with the badge
    int rows_ = 0;
};

}  // namespace holdout
