#include "platform/sdl/X11Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace holdout {
namespace {

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// Reads the window's pixels, children drawn by other clients included (no compositor here:
// the server keeps one picture of the screen). Null when the window cannot be read (unmapped).
XImage* ReadWindow(Display* display, Window id, int& width, int& height) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.map_state != IsViewable) return nullptr;
    width = attributes.width;
    height = attributes.height;
    XSync(display, False);
    // A window unmapped meanwhile is an X error, which would otherwise end the process.
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(IgnoreXError);
    XImage* image = XGetImage(display, id, 0, 0, width, height, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    return image;
}

// One colour channel of an X pixel, scaled to 0..255, whatever the visual's masks.
Uint8 Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    unsigned long max = mask >> std::countr_zero(mask);
    return static_cast<Uint8>(value * 255 / max);
}

void CopyPixels(XImage* image, SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            row[3 * x] = Channel(pixel, image->red_mask);
            row[3 * x + 1] = Channel(pixel, image->green_mask);
            row[3 * x + 2] = Channel(pixel, image->blue_mask);
        }
    }
}

}  // namespace

std::uint64_t X11WindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    return X11Info(window, info) ? static_cast<std::uint64_t>(info.info.x11.window) : 0;
}

std::string CaptureWindowWithChildren(SDL_Window* window, const std::string& pngPath) {
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return "screenshot: the window is not an X11 window";
    int width = 0, height = 0;
    XImage* image = ReadWindow(info.info.x11.display, info.info.x11.window, width, height);
    if (!image) return "screenshot: cannot read the window from the X server (it must be shown, and all of it on the screen)";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    std::string error;
    if (!surface) {
        error = std::string("screenshot: no memory for the image: ") + SDL_GetError();
    } else {
        CopyPixels(image, surface);
        if (IMG_SavePNG(surface, pngPath.c_str()) != 0)
            error = "screenshot: cannot write " + pngPath + ": " + IMG_GetError();
        SDL_FreeSurface(surface);
    }
    XDestroyImage(image);
    return error;
}

}  // namespace holdout
