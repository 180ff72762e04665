#pragma once
// Requests the sandbox has answered, by the key that makes a request the same one again: a
// pay-center nonce, a charge-server signature. The same key with the same parameters gets the
// first reply again (and creates nothing new); the same key with other parameters is refused.
// A key is kept until its request's timestamp has left the accepted window, when a replay would
// be refused for its timestamp anyway; nothing is forgotten earlier, and when `capacity` keys
// are within their window new ones are refused until some expire.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace holdout::paysandbox {

class ReplayLedger {
public:
    enum class Verdict { Fresh, Replay, Conflict, Full };
    struct Outcome {
        Verdict verdict;
        std::string reply;  // the reply to send: new, or the first one again
    };

    static constexpr std::size_t kDefaultCapacity = 100000;

    explicit ReplayLedger(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // Tells whether a remembered reply still answers the request sent again.
    using StillAnswers = std::function<bool(const std::string& reply)>;

    // Runs `handle` for a fresh key and remembers its reply until `expiresAt` (seconds since
    // 1970; `now` is the same clock). A key whose reply no longer answers is handled afresh.
    // The lock is held throughout, so two racing requests with one key create one order.
    Outcome Run(const std::string& key, const std::string& fingerprint, std::int64_t now, std::int64_t expiresAt,
                const std::function<std::string()>& handle, const StillAnswers& stillAnswers = {});
    std::size_t size() const;

private:
    struct Entry {
        std::string fingerprint;
        std::string reply;
        std::int64_t expiresAt;
    };
    void ForgetExpired(std::int64_t now);

    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    std::multimap<std::int64_t, std::string> byExpiry_;
    std::size_t capacity_;
};

// Until when a request stamped `timestamp` can still be accepted: a window after the later of
// its timestamp and now; for ever when there is no window.
std::int64_t ReplayExpiry(std::int64_t timestamp, std::int64_t now, int windowSeconds);

}  // namespace holdout::paysandbox
