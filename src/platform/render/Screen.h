#pragma once
// The size of the drawing surface in pixels. The back end sets it (the window's size, or a fixed
// 1280 x 720 when headless); cameras and canvases read it every frame.

namespace holdout {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace holdout
