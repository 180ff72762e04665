#pragma once
// The window's drawing back end on SDL_Renderer: SVG sprites through the sprite cache, text with
// SDL2_ttf through the text cache, filled rectangles, clipping, and PNG screenshots of a frame.
// A frame is collected as a draw list and shown at its end, unless it is the picture already on
// the screen: then nothing is drawn, so a still screen costs no drawing. A frame after
// Invalidate (input, a window change, a new scene) or with a screenshot queued is always drawn.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

struct SDL_Renderer;

namespace holdout {

class SdlRenderer final : public Renderer {
public:
    // `renderer` is the window's, not owned; sprite rasters are kept in `rasterFolder` (SpriteCache).
    explicit SdlRenderer(SDL_Renderer* renderer, std::filesystem::path rasterFolder = {});

    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) override;
    float TextWidth(std::string_view utf8, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void EndFrame() override;

    // Saves the next finished frame as PNG, before it is shown.
    void QueueScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // "" once the last queued screenshot was written, else why not.
    const std::string& screenshotError() const { return screenshotError_; }
    bool screenshotPending() const { return screenshotPath_.has_value(); }
    // The window is closing: drop every texture and draw nothing from now on.
    void Detach();
    // The next frame is drawn even when its picture is the one on the screen.
    void Invalidate() { redraw_ = true; }
    // Whether the last frame was drawn and shown.
    bool lastFrameShown() const { return lastFrameShown_; }
    // What the last shown frame drew.
    const DrawList& shownFrame() const { return shown_; }

private:
    TTF_Font* Font(const TextStyle& style);
    float FlipY(float y) const { return static_cast<float>(height_) - y; }
    std::string SaveScreenshot(const std::string& path);

    SDL_Renderer* renderer_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextCache> texts_;
    int height_ = 0;
    DrawList frame_;  // being collected
    DrawList shown_;  // on the screen
    bool redraw_ = true;
    bool lastFrameShown_ = false;
    std::optional<std::string> screenshotPath_;
    std::string screenshotError_;
};

}  // namespace holdout
