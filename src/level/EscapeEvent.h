#pragma once
// The back key of a screen (Escape on desktop, back on Android): it opens a dialog, or loads a
// scene in the background and keeps the game running at normal speed until that is done.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

struct AsyncLoad;

class EscapeEvent final : public Component {
public:
    void Update() override;

    // The back-key action; buttons may call it too.
    void OnClick();

    // Scene data.
    std::string sceneName;
    ObjectRef dialog_load;
    bool leaveTheApplication = false;

private:
    std::shared_ptr<AsyncLoad> async;
};

}  // namespace holdout
