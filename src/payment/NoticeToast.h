#pragma once
// The short notice the payment screens show the player ("Failed", ...): a line of text over
// every screen for a few seconds of real time, replaced by the next notice.

#include <string_view>

#include "common/SceneSingleton.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Label;

class NoticeToast final : public SceneSingleton<NoticeToast> {
public:
    static constexpr float kShownSeconds = 2.5f;

    void Show(std::string_view text);
    void Update() override;
    void OnDestroy() override;

    Ref<Label> text;
    ObjectRef panel;

protected:
    void InitInstance() override;

private:
    double hideAt_ = 0;
};

}  // namespace holdout
