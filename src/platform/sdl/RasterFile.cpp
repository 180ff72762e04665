/*
 * Stores rendered pixels in a file together with the key they were made for, and reads them back
 * only if everything still matches. WriteRaster puts a header with the key, the real size and a
 * fingerprint before the pixels; ReadRaster checks these in turn and returns nothing on the first
 * mismatch, so the caller can treat a stale, cut or damaged file like an absent one. Header and
 * fingerprint use the machine's own byte order, so the files are not meant to move between
 * different kinds of machine.
 */
#include "platform/sdl/RasterFile.h"

#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace holdout {
namespace {

constexpr std::array<char, 8> kMagic{'H', 'O', 'R', 'A', 'S', 'T', 'E', '2'};
constexpr int kLargestSide = 8192;

struct Header {
    std::array<char, 8> magic;
    std::uint64_t source;
    std::uint32_t askedWidth, askedHeight;
    std::uint32_t width, height;  // of the pixels
    std::uint64_t pixels;  // Fingerprint of the pixels
};
// The struct is written as raw bytes, so padding or a changed field would alter the file format: 8
// + 8 + 4 * 4 + 8 = 40.
static_assert(sizeof(Header) == 40);

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h;
}

std::uint64_t Word(const std::uint8_t* p) {
    std::uint64_t w;
    // Copied rather than cast, since the bytes need not be aligned for a 64-bit read.
    std::memcpy(&w, p, sizeof w);
    return w;
}

std::size_t PixelBytes(std::uint32_t width, std::uint32_t height) {
    // Widened before multiplying: the largest raster, 8192 by 8192, takes 268435456 bytes.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The 64-bit parameters take both int and unsigned sizes unchanged, so a negative side stays
// negative and a huge one stays huge.
bool ValidSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

}  // namespace

// Four lanes of multiply and rotate, so the lanes run side by side: a few cycles per 32 bytes.
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes) {
    // Different starting values keep equal input in two lanes from giving equal results.
    std::array<std::uint64_t, 4> lane{1, 2, 3, 4};
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 32; p += 32, n -= 32)
        for (std::size_t i = 0; i < 4; ++i) {
            lane[i] = (lane[i] ^ Word(p + 8 * i)) * kMultiplier;
            lane[i] = (lane[i] << 29) | (lane[i] >> 35);
        }
    // The length goes in as well, so inputs that differ only in trailing zero bytes start from
    // different values.
    std::uint64_t h = bytes.size();
    for (std::uint64_t l : lane) h = Mix(h ^ l) * kMultiplier;
    // The rest goes in byte by byte: 70 bytes make two rounds of 32 and then 6 single steps.
    for (; n > 0; ++p, --n) h = (h ^ *p) * kMultiplier;
    return Mix(h);
}

std::optional<Raster> ReadRaster(const std::filesystem::path& path, const RasterKey& key) {
    std::ifstream in(path, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The size is checked before the resize below, so a damaged header cannot ask for a huge
    // buffer. The asked size must equal the key's, while the stored size may differ from it.
    if (header.magic != kMagic || header.source != key.source || header.askedWidth != static_cast<std::uint32_t>(key.width) ||
        header.askedHeight != static_cast<std::uint32_t>(key.height) || !ValidSize(header.width, header.height))
        return std::nullopt;
    Raster raster{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    raster.pixels.resize(PixelBytes(header.width, header.height));
    if (!in.read(reinterpret_cast<char*>(raster.pixels.data()), static_cast<std::streamsize>(raster.pixels.size())))
        return std::nullopt;
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;  // longer than its header says
    if (Fingerprint(raster.pixels) != header.pixels) return std::nullopt;
    return raster;
}

// Returns an empty string on success and the reason otherwise.
std::string WriteRaster(const std::filesystem::path& path, const RasterKey& key, const Raster& raster) {
    if (!ValidSize(key.width, key.height) || !ValidSize(raster.width, raster.height) ||
        raster.pixels.size() != PixelBytes(static_cast<std::uint32_t>(raster.width), static_cast<std::uint32_t>(raster.height)))
        return "raster size does not match its pixels";
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return "cannot make " + path.parent_path().string() + ": " + error.message();
    // Written aside and renamed over: another run reading meanwhile sees the old file or the new.
    std::filesystem::path part = path;
    // The process id keeps two runs from writing the same part file. It lies in the target's
    // directory, so the rename stays on one file system.
    part += ".part" + std::to_string(getpid());
    Header header{kMagic,
                  key.source,
                  static_cast<std::uint32_t>(key.width),
                  static_cast<std::uint32_t>(key.height),
                  static_cast<std::uint32_t>(raster.width),
                  static_cast<std::uint32_t>(raster.height),
                  Fingerprint(raster.pixels)};
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(raster.pixels.data()), static_cast<std::streamsize>(raster.pixels.size()));
        // Flushing brings out write errors that buffering would hide until the stream closes. The
        // block then closes the file before the rename.
        if (!out.flush()) {
            std::filesystem::remove(part, error);
            return "cannot write " + part.string();
        }
    }
    std::filesystem::rename(part, path, error);
    if (!error) return "";
    // A failed rename leaves the old file in place, and only the part file is cleared away.
    std::filesystem::remove(part, error);
    return "cannot replace " + path.string();
}

}  // namespace holdout
