#pragma once
// Draws the world through the main camera: sprites and particles, back to front.
// The sorted draw list is kept from frame to frame: items that were enabled or disabled since
// the last frame join or leave it, each item's order and depth are read again, and only a list
// that is out of order is sorted again (an insertion sort: a few items move each time).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/RenderPass.h"

namespace holdout {

class ParticleSystem;
class SpriteRenderer;
class TextRenderer;

class WorldPass final : public RenderPass {
public:
    void Draw(Renderer& renderer) override;

    // Sprites draw before particles, particles before texts, where order and depth are equal.
    enum class DrawKind : std::uint8_t { Sprite, Particles, Text };
    struct WorldDraw {
        int order;
        float depth;
        std::uint64_t sequence;  // the kind, then the stamp it was enabled with: equal keys keep that order
        const void* item;
        DrawKind kind;
    };

    // How many times the list was sorted again (for tests: a frame where nothing moved sorts nothing).
    std::size_t sorts() const { return sorts_; }

private:
    // Brings the list up to date with the enabled items and their keys, sorted.
    void Update();
    template <class T>
    void Follow(DrawKind kind);
    template <class T>
    void DropRemoved(DrawKind kind);
    std::size_t RefreshKeys();  // how many items are drawn before one they should follow

    std::vector<WorldDraw> draws_;
    std::uint64_t seenChanges_[3] = {};
    std::uint64_t lastStamp_[3] = {};
    std::uint64_t seenRemovals_[3] = {};
    std::size_t sorts_ = 0;
};

}  // namespace holdout
