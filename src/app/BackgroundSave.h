#pragma once
// The profile goes to disk the moment the game goes to the background: a phone may end a
// background app without a word, and the periodic save could be seconds away. While the system
// lives in the engine; it saves through the profile's own Flush, which blocks until written.

#include "platform/core/EngineSystem.h"

namespace holdout {

class BackgroundSave final : public EngineSystem {
public:
    BackgroundSave();
    ~BackgroundSave() override;
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;
};

}  // namespace holdout
