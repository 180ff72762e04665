/*
 * Each choice is read from the profile store when asked for, with 1 alone meaning on; a changed
 * text size needs another UseTextSizeSetting call.
 */
#include "scenekit/Accessibility.h"

#include "platform/store/ProfileStore.h"
#include "platform/ui/Label.h"

namespace holdout {

bool ShapeMarkers() { return ProfileStore::ReadInt(kShapeMarkersKey) == 1; }
bool LargeText() { return ProfileStore::ReadInt(kLargeTextKey) == 1; }
bool ReducedMotion() { return ProfileStore::ReadInt(kReduceMotionKey) == 1; }

void UseTextSizeSetting() { Label::textScale = LargeText() ? kLargeTextScale : 1.0f; }

}  // namespace holdout
