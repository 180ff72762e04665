/*
 * Records a frame as a list of commands and replays it on an SDL renderer. Reset starts a
 * recording, Copy, Fill and Clip append to it in drawing order, and Submit plays it without
 * changing it. The remembered clip serves only the recording, where it filters out repeated clip
 * calls. Comparing two lists tells whether they would draw the same picture, which works as long
 * as textures with the same pointer still have the same content.
 */
#include "platform/sdl/DrawList.h"


namespace holdout {
namespace {

bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

void Run(SDL_Renderer* renderer, const DrawCommand& c) {
    switch (c.op) {
        case DrawCommand::Op::Copy:
            // The tint is state of the texture, not of the call, so it is set before every copy;
            // otherwise the tint of an earlier copy would stick.
            SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
            SDL_SetTextureAlphaMod(c.texture, c.colour.a);
            if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, c.texture, nullptr, &c.rect);
            } else {
                SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.rect, c.angle, nullptr, c.flip);
            }
            return;
        case DrawCommand::Op::Fill:
            SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRectF(renderer, &c.rect);
            return;
        case DrawCommand::Op::Clip: SDL_RenderSetClipRect(renderer, &c.clip); return;
        case DrawCommand::Op::NoClip: SDL_RenderSetClipRect(renderer, nullptr); return;
    }
}

}  // namespace

// Compares only the fields that the operation uses, so leftovers in the others cannot make equal
// commands differ.
bool DrawCommand::operator==(const DrawCommand& o) const {
    if (op != o.op) return false;
    switch (op) {
        case Op::Copy:
            return texture == o.texture && flip == o.flip && angle == o.angle && Same(colour, o.colour) && Same(rect, o.rect);
        case Op::Fill: return Same(colour, o.colour) && Same(rect, o.rect);
        case Op::Clip: return Same(clip, o.clip);
        case Op::NoClip: return true;
    }
    return false;
}

void DrawList::Reset(SDL_Color clear) {
    clear_ = clear;
    commands_.clear();
    clipped_ = false;
}

void DrawList::Copy(SDL_Texture* texture, const SDL_FRect& rect, float angle, SDL_RendererFlip flip, SDL_Color tint) {
    // A new command is a Copy by default, so op needs no setting here.
    DrawCommand c;
    c.texture = texture;
    c.rect = rect;
    c.angle = angle;
    c.flip = flip;
    c.colour = tint;
    commands_.push_back(c);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color colour) {
    DrawCommand c;
    c.op = DrawCommand::Op::Fill;
    c.rect = rect;
    c.colour = colour;
    commands_.push_back(c);
}

// Only changes of the clip are kept.
void DrawList::Clip(const SDL_Rect* clip) {
    // With a clip given, returns if the same one is in force; with null, returns if none is.
    if (clip ? clipped_ && Same(*clip, clip_) : !clipped_) return;
    DrawCommand c;
    c.op = clip ? DrawCommand::Op::Clip : DrawCommand::Op::NoClip;
    if (clip) c.clip = *clip;
    commands_.push_back(c);
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    // A recording assumes that it starts unclipped and notes no NoClip for that, so a clip left on
    // the renderer has to be lifted first.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer);
    for (const DrawCommand& c : commands_) Run(renderer, c);
    SDL_RenderSetClipRect(renderer, nullptr);
}

// The recording's clip state is left out, since its effect is already in the commands.
bool DrawList::operator==(const DrawList& o) const { return Same(clear_, o.clear_) && commands_ == o.commands_; }

}  // namespace holdout
