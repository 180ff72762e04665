#pragma once
// Pay-center nonces as idempotency keys: the same nonce with the same parameters gets the first
// reply again (and creates nothing new); the same nonce with other parameters is refused.

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace holdout::paysandbox {

class NonceLedger {
public:
    enum class Verdict { Fresh, Replay, Conflict };
    struct Outcome {
        Verdict verdict;
        std::string reply;  // the reply to send: new, or the first one again
    };

    explicit NonceLedger(std::size_t capacity = 4096) : capacity_(capacity) {}

    // Runs `handle` for a fresh nonce and remembers its reply. The lock is held throughout, so
    // two racing requests with one nonce create one order.
    Outcome Run(const std::string& nonce, const std::string& fingerprint, const std::function<std::string()>& handle);

private:
    struct Entry {
        std::string fingerprint;
        std::string reply;
    };
    void Remember(const std::string& nonce, Entry entry);

    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> order_;  // oldest first; the oldest is forgotten beyond `capacity_`
    std::size_t capacity_;
};

}  // namespace holdout::paysandbox
