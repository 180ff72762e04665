#pragma once
// Start-up wiring: the engine, its systems, the profile, the scenes; then the frame loop, in a
// window or headless.

#include "app/LaunchOptions.h"

namespace holdout {

// Returns the process exit code: 0 ran to the end, 1 the run failed (message on stderr).
int RunGame(const LaunchOptions& options);
// --print-profile: every stored key as one JSON object on stdout.
int PrintProfile(const LaunchOptions& options);

}  // namespace holdout
