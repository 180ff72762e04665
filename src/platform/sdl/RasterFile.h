#pragma once
// A sprite's raster kept on disk, so that an SVG is rasterised once per size and not at every
// start: a small header (the file format, the fingerprint of the SVG it came from, the size it
// was asked for, the size of its pixels, which keep the SVG's shape, and their fingerprint) and
// the pixels, RGBA, 4 bytes each, row by row. A file that is
// short, damaged or made from another SVG is refused, never trusted; writing replaces a file
// whole, so a reader never sees half of one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace holdout {

// Fast 64-bit fingerprint of bytes: tells changed or damaged data apart, not a secure hash.
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes);

struct RasterKey {
    std::uint64_t source = 0;  // Fingerprint of the SVG file
    int width = 0, height = 0;  // as asked for
};

struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width × height × 4 bytes
    bool operator==(const Raster&) const = default;
};

// The raster stored at `path` for `key`; none when the file is missing or does not hold one.
std::optional<Raster> ReadRaster(const std::filesystem::path& path, const RasterKey& key);
// "" once written, else why not.
std::string WriteRaster(const std::filesystem::path& path, const RasterKey& key, const Raster& raster);

}  // namespace holdout
