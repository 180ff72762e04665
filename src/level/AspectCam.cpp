#include "level/AspectCam.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace holdout {

void AspectCam::Start() {
    if (Camera* camera = gameObject().GetComponent<Camera>()) camera->SetOrthographicSize(CameraFitSize(Screen::width(), Screen::height()));
}

float CameraFitSize(int width, int height) {
    if (width <= 0 || height <= 0) return 5;
    // Width over height in whole hundredths; std::nearbyint sends a tie to the even neighbour, so
    // every screen shape listed below lands on its own value.
    long r = std::lround(std::nearbyint(static_cast<double>(width) / height * 100));
    if (r > 210 && r < 230) return 4.14f;
    if (r > 201 && r < 209) return 4.17f;
    switch (r) {
        case 178: return 5;
        case 171: return 5.24f;
        case 167: return 5.38f;
        case 160: return 5.58f;
        case 150: return 6;
        case 133: return 6.74f;
        default: return 5;
    }
}

}  // namespace holdout
