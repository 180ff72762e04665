#pragma once
// The kinds of an object's components, in attach order. The first few sit inside the object
// itself, so a component look-up on an object that was just reached reads no other memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace holdout {

class KindList {
public:
    static constexpr std::size_t kInline = 4;

    void push_back(const void* kind) {
        if (size_ < kInline) {
            inline_[size_] = kind;
        } else {
            if (!more_) more_ = std::make_unique<std::vector<const void*>>();
            more_->push_back(kind);
        }
        ++size_;
    }
    std::size_t size() const { return size_; }
    const void* operator[](std::size_t i) const { return i < kInline ? inline_[i] : (*more_)[i - kInline]; }

private:
    std::array<const void*, kInline> inline_{};
    std::uint32_t size_ = 0;
    // Few objects have more: those pay for the list, the others for a pointer.
    std::unique_ptr<std::vector<const void*>> more_;
};

}  // namespace holdout
