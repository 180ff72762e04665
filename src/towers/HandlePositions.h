#pragma once
// Where each handle of a list sits, so that a handle is found without scanning the list: an
// open-addressed table keyed by the handle's slot, holding positions into the list's column of
// handles (which it reads to tell the handles apart). A handle may sit in the list more than
// once; Find gives its first place.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace holdout {

class HandlePositions {
public:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // `handles[position]` was just set to a live handle.
    void Add(const std::vector<ObjectHandle>& handles, std::size_t position);
    std::size_t Find(const std::vector<ObjectHandle>& handles, ObjectHandle handle) const;
    // Forgets `position`, whose handle is about to be cleared.
    void Erase(const std::vector<ObjectHandle>& handles, std::size_t position);
    // After the list moved its handles around: every live one in its new place.
    void Rebuild(const std::vector<ObjectHandle>& handles);
    void Clear();

private:
    static constexpr std::uint32_t kEmpty = 0;
    static constexpr std::uint32_t kErased = ~0u;
    std::size_t Home(ObjectHandle handle) const { return (handle.index * 0x9E3779B1u) & (slots_.size() - 1); }
    void Place(std::size_t position, ObjectHandle handle);

    std::vector<std::uint32_t> slots_;  // position + 1, kEmpty or kErased; a power of two long
    std::size_t used_ = 0;               // slots not empty
};

}  // namespace holdout
