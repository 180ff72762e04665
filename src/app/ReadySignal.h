#pragma once
// Tells whoever started the game that its first frame is on screen: one line "ready" on a file
// descriptor the starter keeps open (start-up benchmarks time a fresh process up to it). Runs
// at the end of the first frame, after it was drawn and shown, then never again.

#include "platform/core/EngineSystem.h"

namespace holdout {

class ReadySignal final : public EngineSystem {
public:
    explicit ReadySignal(int fd) : fd_(fd) {}
    void EndFrame() override;

private:
    int fd_;  // closed once told
};

}  // namespace holdout
