#pragma once
// Textures of the SVG sprites under assets/sprites/, rasterised at the pixel size they are drawn
// at (rounded up to a step, so a growing sprite is not rasterised every frame) and kept until the
// cache is cleared; each is loaded when first drawn. With a raster folder, each SVG is rasterised
// once per size for good: the raster is kept there (RasterFile) and read back at later starts
// while the SVG is unchanged. A sprite that cannot be loaded is reported once and drawn as nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace holdout {

struct RasterKey;

class RasterWriter;

class SpriteCache {
public:
    // No raster folder: every start rasterises again.
    explicit SpriteCache(SDL_Renderer* renderer, std::filesystem::path rasterFolder = {});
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
    // The SVG's pixels at that size: from the raster folder, else rasterised (and kept there).
    void Keep(std::filesystem::path file, const RasterKey& key, const SDL_Surface& surface);
    SDL_Texture* TextureFor(const std::string& name, const std::vector<std::uint8_t>& svg, int width, int height);
    // The surface's texture, the surface freed.
    SDL_Texture* TextureOf(SDL_Surface* surface);
    static SDL_Surface* Rasterise(const std::vector<std::uint8_t>& svg, int width, int height);

    SDL_Renderer* renderer_;
    std::filesystem::path rasterFolder_;
    std::unique_ptr<RasterWriter> writer_;  // made with the first raster to keep
    bool keepFailureTold_ = false;
    std::map<Key, SDL_Texture*, std::less<>> textures_;  // owned; destroyed in Clear
    std::set<std::string, std::less<>> missing_;
};

}  // namespace holdout
