#pragma once
// Which of the 32 layers collide with which. Every pair collides until told otherwise.

#include <array>
#include <cstdint>

namespace holdout {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { masks_.fill(~0u); }

    // Returns false (and changes nothing) for a layer outside 0..31.
    bool SetIgnore(int a, int b, bool ignore);
    bool Ignores(int a, int b) const;
    // Bit n set: layer n collides with `layer`.
    std::uint32_t Mask(int layer) const { return masks_[static_cast<std::size_t>(layer)]; }

    static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }

private:
    std::array<std::uint32_t, kLayers> masks_;
};

}  // namespace holdout
