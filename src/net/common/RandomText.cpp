/*
 * Draws random bytes in pools of 64 and turns each accepted byte into one character of the
 * alphabet. A source lives for one call, so bytes left over are not carried into the next text.
 */
#include "net/common/RandomText.h"

#include <cassert>

#include "common/DebugLog.h"
#include "common/RandomCenter.h"
#include "platform/crypto/RandomBytes.h"

namespace holdout {
namespace {

// One uniform index into an alphabet of `size` (< 256) characters, by rejecting the bytes past
// the last whole multiple of `size`.
class IndexSource {
public:
    // For 36 characters 256 % 36 is 4, so the limit is 252. Keeping bytes 252 to 255 would make
    // the first four characters come up eight times in 256 and the others seven.
    explicit IndexSource(std::size_t size) : size_(size), limit_(256 - 256 % size) {}
    int Next() {
        for (;;) {
            // The pool starts empty, so the first call fills it.
            if (at_ == pool_.size()) Refill();
            std::uint8_t byte = pool_[at_++];
            if (byte < limit_) return byte % static_cast<int>(size_);
        }
    }

private:
    void Refill() {
        at_ = 0;
        auto bytes = RandomBytes(64);
        if (bytes.ok()) {
            pool_ = std::move(*bytes.value);
            return;
        }
        DebugLog::LogError("RandomText: " + bytes.error + "; using the game's generator");
        pool_.assign(64, 0);
        for (auto& b : pool_) b = static_cast<std::uint8_t>(RandomCenter::Instance().GetIntRange(0, 256));
    }

    std::size_t size_;
    std::size_t limit_;
    Bytes pool_;
    std::size_t at_ = 0;
};

}  // namespace

std::string RandomText(std::size_t length, std::string_view alphabet) {
    // An empty alphabet would divide by zero in the source's constructor.
    assert(!alphabet.empty() && alphabet.size() < 256);
    IndexSource source(alphabet.size());
    std::string text;
    text.reserve(length);
    while (text.size() < length) text += alphabet[static_cast<std::size_t>(source.Next())];
    return text;
}

}  // namespace holdout
