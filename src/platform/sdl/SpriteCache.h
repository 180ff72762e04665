#pragma once
// Textures of the SVG sprites under assets/sprites/, rasterised at the pixel size they are drawn
// at (rounded up to a step, so a growing sprite is not rasterised every frame) and kept until the
// cache is cleared. A sprite that cannot be loaded is reported once and drawn as nothing.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace holdout {

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    // Null when the sprite is missing or broken.
    SDL_Texture* Get(std::string_view name, int width, int height);
    void Clear();
    std::size_t size() const { return textures_.size(); }

private:
    using Key = std::tuple<std::string, int, int>;
    SDL_Texture* Load(const std::string& name, int width, int height);

    SDL_Renderer* renderer_;
    std::map<Key, SDL_Texture*, std::less<>> textures_;  // owned; destroyed in Clear
    std::set<std::string, std::less<>> missing_;
};

}  // namespace holdout
