/*
 * Checks that sprites drawn from SVG are kept on disk as raster files and that such a file is used
 * only while it is whole and matches its source. The first tests write, damage and read raster
 * files directly. The fixture's tests go through a SpriteCache, with one folder for the SVG and
 * another for the rasters. Each simulated start builds a new cache, so nothing but the raster
 * folder carries over from one start to the next, and the tests judge what happened by that
 * folder's file.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/sdl/RasterFile.h"
#include "platform/sdl/SpriteCache.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using testing::TempFolder;

// A file that is missing or cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so a
// read that follows sees all the bytes.
void Put(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
}

TEST(RasterFile, ReadsBackWhatWasWrittenAndRefusesAnythingElse) {
    TempFolder folder;
    const RasterKey key{0x1234, 4, 4};  // a raster keeps the SVG's shape: 4 x 2 of 4 x 4 asked for
    Raster raster{4, 2, std::vector<std::uint8_t>(4 * 2 * 4)};
    // The 32 bytes run from 0 to 217 without wrapping, so they all differ and a swapped or shifted
    // byte would show.
    for (std::size_t i = 0; i < raster.pixels.size(); ++i) raster.pixels[i] = static_cast<std::uint8_t>(i * 7);
    // The folder `a` does not exist yet, so the write has to make it.
    const std::filesystem::path file = folder / "a/b.raster";
    ASSERT_EQ(WriteRaster(file, key, raster), "");
    EXPECT_EQ(ReadRaster(file, key), raster);
    const std::vector<std::uint8_t> good = Bytes(file);

    struct Case {
        const char* what;
        RasterKey asked;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // The first two cases leave the file whole and ask with another key; the others keep the key
    // and damage the file.
    const Case cases[] = {
        {"made from another SVG", {0x9999, 4, 4}, [](auto&) {}},
        {"of another size", {0x1234, 4, 2}, [](auto&) {}},
        {"a pixel changed", key, [](auto& b) { b[50] ^= 1; }},
        {"pixel size changed", key, [](auto& b) { b[24] = 1; }},
        {"header changed", key, [](auto& b) { b[0] = 'X'; }},
        {"cut short", key, [](auto& b) { b.pop_back(); }},
        {"longer than it says", key, [](auto& b) { b.push_back(0); }},
        {"empty", key, [](auto& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        // Each case starts from the good bytes again, so one kind of damage cannot hide another.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        Put(file, bytes);
        EXPECT_FALSE(ReadRaster(file, c.asked)) << c.what;
    }
    EXPECT_FALSE(ReadRaster(folder / "none.raster", key));
    raster.pixels.pop_back();
    EXPECT_NE(WriteRaster(file, key, raster), "");  // pixels that do not fill the size
}

TEST(RasterFile, FingerprintTellsEveryByteAndLength) {
    std::vector<std::uint8_t> data(100, 0);
    const std::uint64_t base = Fingerprint(data);
    for (std::size_t i : {0, 31, 32, 99}) {
        std::vector<std::uint8_t> changed = data;
        changed[i] = 1;
        EXPECT_NE(Fingerprint(changed), base) << "byte " << i;
    }
    // The data is all zeros, so the shorter span differs in nothing but its length.
    EXPECT_NE(Fingerprint(std::span(data).first(99)), base);
}

// A sprite cache on a software renderer, its sprites in an asset folder of the test's own.
struct SpriteRasterFixture : ::testing::Test {
    TempFolder assets, cache;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Named by the sprite and the size asked for. It is built from `cache`, which must therefore
    // be declared before it.
    const std::filesystem::path kept = cache / "dot@16x16.raster";

    void SetUp() override {
        // Set before any SpriteCache is made, so that sprites are looked up in the test's folder.
        setenv("HOLDOUT_ASSETS", assets.path().c_str(), 1);
        WriteSvg("#ff0000");
        target = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first. Both are checked because TearDown
        // also runs after a SetUp that failed halfway.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        unsetenv("HOLDOUT_ASSETS");
    }
    // Only the fill differs between calls; the name and the size stay, so a changed sprite can be
    // told only by the content of its file.
    void WriteSvg(const char* fill) {
        assets.Write("sprites/dot.svg", std::string("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                                                    "<rect width='16' height='16' fill='") + fill + "'/></svg>");
    }
    // A fresh start's cache loads the sprite; true when it got a texture.
    bool Start() {
        // Destroyed on return together with what it holds in memory, so the next call can reuse
        // only what is on disk.
        SpriteCache sprites(renderer, cache.path());
        return sprites.Get("dot", 16, 16) != nullptr;
    }
    std::uint8_t KeptRed() {
        std::vector<std::uint8_t> bytes = Bytes(kept);
        // A file that is missing or too short also gives 0.
        return bytes.size() > 40 ? bytes[40] : 0;  // the first pixel's red, after the header
    }
};

TEST_F(SpriteRasterFixture, RasterisesOncePerSizeAndReadsTheRasterBackAtTheNextStart) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(KeptRed(), 255);
    auto written = std::filesystem::last_write_time(kept);
    ASSERT_TRUE(Start());
    EXPECT_EQ(std::filesystem::last_write_time(kept), written);  // read, not written again
}

TEST_F(SpriteRasterFixture, ADamagedOrStaleRasterIsRasterisedAgainAndReplaced) {
    ASSERT_TRUE(Start());
    std::vector<std::uint8_t> bytes = Bytes(kept);
    // Turns over every bit of one pixel byte, so the byte is sure to change while the file keeps
    // its length.
    bytes[50] ^= 0xFF;
    Put(kept, bytes);
    ASSERT_TRUE(Start());
    // The key is made from the SVG as it is now, so a successful read proves that the damaged file
    // was replaced by a good one.
    EXPECT_TRUE(ReadRaster(kept, {Fingerprint(Bytes(assets / "sprites/dot.svg")), 16, 16}));

    WriteSvg("#0000ff");  // the artist changed the sprite
    ASSERT_TRUE(Start());
    EXPECT_EQ(KeptRed(), 0);
}

TEST_F(SpriteRasterFixture, AnUnwritableRasterFolderStillDrawsTheSprite) {
    // An ordinary file where the folder should be: nothing can be created beneath it, even by a
    // user whom permissions would not stop.
    std::filesystem::path blocked = cache / "file";
    Put(blocked, {1});
    SpriteCache sprites(renderer, blocked);
    EXPECT_NE(sprites.Get("dot", 16, 16), nullptr);
}

}  // namespace
}  // namespace holdout
