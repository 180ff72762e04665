#pragma once
// Leaving a level: the gate closes over it, the main menu loads behind it and the gate opens
// there. Two seconds of game time; the screens that start it have set the speed back to 1.

#include "platform/core/Routine.h"

namespace holdout {

// `withAdvert`: the result screens show an interstitial on arrival; the in-game menu does not.
Routine WayHome(bool withAdvert);

}  // namespace holdout
