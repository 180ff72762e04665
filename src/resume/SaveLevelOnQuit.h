#pragma once
// The engine's last word before it shuts down: a level still in play is kept for the next start.

#include "platform/core/EngineSystem.h"

namespace holdout {

class SaveLevelOnQuit final : public EngineSystem {
public:
    void OnShutdown() override;
};

}  // namespace holdout
