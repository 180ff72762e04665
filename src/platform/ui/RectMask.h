#pragma once
// Cuts the drawing and the hit testing of everything below this object to its rectangle (the
// viewport of a scroll view).

#include "platform/core/Component.h"

namespace holdout {

class RectMask final : public Component {};

}  // namespace holdout
