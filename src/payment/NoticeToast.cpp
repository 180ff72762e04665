/*
 * Registers itself as the presenter of the notifications sent through HelperFuncs, shows a line
 * with a deadline in real time, and lets Update hide the panel once that has passed.
 */
#include "payment/NoticeToast.h"

#include "common/HelperFuncs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace holdout {

void NoticeToast::InitInstance() {
    if (!text || !panel) Log::Error("the notice has no panel or text");
    if (GameObject* p = panel.Get()) p->SetActive(false);
    // The presenter outlives this call, so it holds a reference it can test instead of a bare
    // pointer.
    Ref<NoticeToast> self(this);
    HelperFuncs::SetNotificationPresenter([self](std::string_view line) {
        if (NoticeToast* toast = self.Get()) toast->Show(line);
    });
}

void NoticeToast::Show(std::string_view line) {
    if (Label* label = text.Get()) label->text = std::string(line);
    if (GameObject* p = panel.Get()) p->SetActive(true);
    // A new line restarts the time: shown at 10.0 and again at 12.0, the panel hides at 14.5.
    hideAt_ = Time::realtimeSinceStartup() + kShownSeconds;
}

void NoticeToast::Update() {
    GameObject* p = panel.Get();
    if (p && p->activeSelf() && Time::realtimeSinceStartup() >= hideAt_) p->SetActive(false);
}

void NoticeToast::OnDestroy() {
    // Another instance being destroyed must not unhook the current one's presenter.
    if (Instance() == this) HelperFuncs::SetNotificationPresenter({});
    SceneSingleton::OnDestroy();
}

}  // namespace holdout
