#pragma once
// One frame's drawing as SDL calls with everything already looked up: textures, pixel rectangles,
// tints and clips. The window keeps the list it showed last, so a frame that would show the same
// picture again need not be drawn, and submits a new list in one go.

#include <SDL.h>

#include <vector>

namespace holdout {

struct DrawCommand {
    enum class Op : Uint8 { Copy, Fill, Clip, NoClip };
    Op op = Op::Copy;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color colour{};  // the tint of a copy, the colour of a fill
    SDL_Texture* texture = nullptr;
    SDL_FRect rect{};  // window pixels, top-left origin
    float angle = 0;   // degrees clockwise, about the rectangle's centre
    SDL_Rect clip{};

    bool operator==(const DrawCommand& o) const;
};

class DrawList {
public:
    // Starts a new frame cleared to `clear`.
    void Reset(SDL_Color clear);
    void Copy(SDL_Texture* texture, const SDL_FRect& rect, float angle, SDL_RendererFlip flip, SDL_Color tint);
    void Fill(const SDL_FRect& rect, SDL_Color colour);
    // Null lifts the clip.
    void Clip(const SDL_Rect* clip);
    // Clears the target and draws the whole list on it.
    void Submit(SDL_Renderer* renderer) const;

    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool operator==(const DrawList& o) const;

private:
    SDL_Color clear_{};
    std::vector<DrawCommand> commands_;
    bool clipped_ = false;
    SDL_Rect clip_{};  // while clipped_
};

}  // namespace holdout
