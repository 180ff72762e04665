#pragma once
// Textures of rendered text lines, drawn white and tinted when used, so a label that keeps its
// text costs one copy a frame. Lines unused for a while are let go.

#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace holdout {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    long long lastUsed = 0;
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Null texture for empty text or a failed render.
    const TextTexture& Get(TTF_Font* font, std::string_view utf8);
    // Ends a frame: drops lines not used in the last `keepFrames` frames.
    void EndFrame(int keepFrames = 120);
    // Drops every line; they are rendered again when next drawn.
    void Clear();
    std::size_t size() const { return lines_.size(); }

private:
    SDL_Renderer* renderer_;
    std::map<std::pair<TTF_Font*, std::string>, TextTexture, std::less<>> lines_;  // textures owned
    long long frame_ = 0;
};

}  // namespace holdout
