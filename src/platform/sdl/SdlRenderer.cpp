/*
 * Turns the game's y-up drawing calls into SDL's y-down ones and collects them in a draw list.
 * BeginFrame must come first, since it reads the output height that every flip uses and empties
 * the list. EndFrame compares the list with the one last shown and submits it only if something
 * differs or a redraw or screenshot is due. After Detach the null renderer turns the drawing calls
 * into no-ops, while text measuring still answers.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace holdout {
namespace {

// Clamped first, so that a channel outside 0 to 1 cannot wrap around; 0.5 gives 127.5, rounded to
// 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

int PixelSize(float size) { return static_cast<int>(std::lround(size)); }

SDL_Color Colour(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path rasterFolder)
    : renderer_(renderer),
      sprites_(std::make_unique<SpriteCache>(renderer, std::move(rasterFolder))),
      fonts_(std::make_unique<FontLibrary>()),
      texts_(std::make_unique<TextCache>(renderer)) {}

// Must run while the SDL renderer still exists, because the caches destroy their textures here.
// The lists that refer to those textures are emptied first, and the text cache, keyed by font
// pointers, goes before the fonts.
void SdlRenderer::Detach() {
    frame_.Reset({});
    shown_.Reset({});
    sprites_.reset();
    texts_.reset();
    fonts_.reset();
    renderer_ = nullptr;
}

TTF_Font* SdlRenderer::Font(const TextStyle& style) {
    return fonts_ ? fonts_->Get(style.font, style.bold, PixelSize(style.size)) : nullptr;
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!renderer_) return;
    int w = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &height_);
    frame_.Reset(Colour(clear));
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
    int w = PixelSize(d.rect.width()), h = PixelSize(d.rect.height());
    if (!renderer_ || w <= 0 || h <= 0 || d.tint.a <= 0) return;
    // The cache may return a larger texture than asked for: a width of 100 gets one of 108, which
    // the copy scales down to the exact rectangle.
    SDL_Texture* texture = sprites_->Get(d.sprite, w, h);
    if (!texture) return;
    // SDL places a rectangle by its top edge, which is max.y here: at height 600, y 100 to 150
    // starts at 450.
    SDL_FRect dst{d.rect.min.x, FlipY(d.rect.max.y), d.rect.width(), d.rect.height()};
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    // The angle is negated because SDL turns clockwise for positive values.
    frame_.Copy(texture, dst, -d.rotation, static_cast<SDL_RendererFlip>(flip), Colour(d.tint));
}

void SdlRenderer::FillRect(const Rect& r, Color c) {
    if (!renderer_ || c.a <= 0 || r.Empty()) return;
    frame_.Fill({r.min.x, FlipY(r.max.y), r.width(), r.height()}, Colour(c));
}

void SdlRenderer::DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) {
    TTF_Font* font = Font(style);
    if (!renderer_ || !font || style.color.a <= 0) return;
    const TextTexture& line = texts_->Get(font, utf8);
    if (!line.texture) return;
    // Drawn at the texture's own size, so the text is not rescaled.
    SDL_FRect dst{topLeft.x, FlipY(topLeft.y), static_cast<float>(line.width), static_cast<float>(line.height)};
    frame_.Copy(line.texture, dst, 0, SDL_FLIP_NONE, Colour(style.color));
}

float SdlRenderer::TextWidth(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = Font(style);
    int w = 0, h = 0;
    if (!font || utf8.empty()) return 0;
    // Copied to a string because SDL_ttf needs a terminating zero, which a string_view does not
    // promise.
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return static_cast<float>(w);
}

float SdlRenderer::LineHeight(const TextStyle& style) {
    TTF_Font* font = Font(style);
    // Without a font the height is estimated: size 20 gives 24.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : style.size * 1.2f;
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    if (!renderer_) return;
    if (!clip) return frame_.Clip(nullptr);
    SDL_Rect r{static_cast<int>(std::floor(clip->min.x)), static_cast<int>(std::floor(FlipY(clip->max.y))),
               static_cast<int>(std::ceil(clip->width())), static_cast<int>(std::ceil(clip->height()))};
    // An empty clip stays a zero rectangle, distinct from the null that stands for no clip.
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    frame_.Clip(&r);
}

void SdlRenderer::EndFrame() {
    if (!renderer_) return;
    lastFrameShown_ = redraw_ || screenshotPath_ || !(frame_ == shown_);
    if (lastFrameShown_) {
        frame_.Submit(renderer_);
        // Read before presenting, as SDL does not keep the back buffer's contents valid
        // afterwards.
        if (screenshotPath_) {
            screenshotError_ = SaveScreenshot(*screenshotPath_);
            if (!screenshotError_.empty()) Log::Error(screenshotError_);
            screenshotPath_.reset();
        }
        SDL_RenderPresent(renderer_);
        // The list just drawn becomes the one to compare with; the old one is reused and emptied
        // by BeginFrame.
        std::swap(frame_, shown_);
        redraw_ = false;
    }
    // Runs for skipped frames too, since their DrawText calls also marked lines as used.
    texts_->EndFrame();
}

std::string SdlRenderer::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("screenshot: no memory for the image: ") + SDL_GetError();
    std::string error;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        error = std::string("screenshot: cannot read the frame: ") + SDL_GetError();
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "screenshot: cannot write " + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return error;
}

}  // namespace holdout
