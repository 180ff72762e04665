/*
 * Stores one 32-bit row per layer and keeps the rows symmetric: ignoring 2 and 5 clears bit 5 of
 * row 2 and bit 2 of row 5.
 */
#include "platform/physics/LayerMatrix.h"

namespace holdout {

bool LayerMatrix::SetIgnore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return false;
    auto set = [&](int row, int col) {
        std::uint32_t bit = 1u << col;
        auto& m = masks_[static_cast<std::size_t>(row)];
        m = ignore ? (m & ~bit) : (m | bit);
    };
    set(a, b);
    set(b, a);
    return true;
}

bool LayerMatrix::Ignores(int a, int b) const {
    // An invalid layer counts as ignored and never reaches the shift.
    if (!Valid(a) || !Valid(b)) return true;
    return (Mask(a) & (1u << b)) == 0;
}

}  // namespace holdout
