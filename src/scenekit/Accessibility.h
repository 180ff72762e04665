#pragma once
// The player's accessibility choices from the settings, each off until switched on there (with
// all of them off the game looks and plays as it always has): markers that show a shape beside
// their colour, larger text wherever it still fits its place, and a still screen (no camera shake,
// no flashes).

namespace holdout {

inline constexpr const char* kShapeMarkersKey = "ShapeMarkers";
inline constexpr const char* kLargeTextKey = "LargeText";
inline constexpr const char* kReduceMotionKey = "ReduceMotion";

// How much larger text is drawn with LargeText on, where it fits.
inline constexpr float kLargeTextScale = 1.25f;

bool ShapeMarkers();
bool LargeText();
bool ReducedMotion();

// Draws every label at the size LargeText asks for, from now on.
void UseTextSizeSetting();

}  // namespace holdout
