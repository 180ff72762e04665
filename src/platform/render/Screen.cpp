/*
 * Holds the one surface size that the whole program shares.
 */
#include "platform/render/Screen.h"

namespace holdout {
namespace {
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    // At least 1, so Camera::aspect() never divides by zero.
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

}  // namespace holdout
