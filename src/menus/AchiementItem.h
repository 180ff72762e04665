#pragma once
// One row of the achievements panel: the title, the progress sentence with its figures in yellow,
// the reward, and the collect button while the reward waits (the done marker once it is taken).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "scenekit/SoundManager.h"

namespace holdout {

class Button;
class Label;

class AchiementItem final : public Component {
public:
    void Start() override;

    // Fills the row for achievement `id`; `progress` is the target the counter under `key` must reach.
    void SetValueAchi(int id, const std::string& infor1, const std::string& infor2, const std::string& key, int progress,
                      int money);
    // Pays the reward into "Money", once.
    void OnClickMoney();

    // Scene data.
    Ref<Label> text_infor, text_Money, text_Name;
    Ref<Button> btn_Money;
    ObjectRef DoneAchi;
    Clip PickMONEY;

    // What the row shows, set by SetValueAchi.
    std::string KeyPlayerpref;
    int TargetProgress = 0;
    int Money = 0;
    int Id = 0;
};

}  // namespace holdout
