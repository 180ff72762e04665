#pragma once
// The question on the title when a level was left in play: "Resume level N (wave w/W)?".
// Resume loads that level behind the gate and it plays on; No drops the save.

#include "menus/ConfirmDialog.h"
#include "menus/LevelResumeOffer.h"

namespace holdout {

class Label;

class ResumeLevel final : public ConfirmDialog {
public:
    ResumeLevel() : ConfirmDialog({"Resume", "Panel_DialogResume", "Panel_Resume"}) {}

    // Shows the dialog when a level is waiting.
    void OfferIfPending();
    static std::string Question(const LevelResumeOffer::Waiting& waiting);

    // Scene data.
    LevelResumeOffer* offer = nullptr;
    Ref<Label> text_Question;

private:
    void Act() override;
    void GoBack() override;

    bool leaving_ = false;
};

}  // namespace holdout
