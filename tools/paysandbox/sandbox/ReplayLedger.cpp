/*
 * Runs a request's handler once per key and hands the stored reply to repeats. Run first drops
 * expired keys, then decides between conflict, replay, a renewed reply and a new entry. `entries_`
 * holds the replies and `byExpiry_` orders the same keys by expiry; both change under one mutex.
 */
#include "paysandbox/sandbox/ReplayLedger.h"

#include <algorithm>
#include <limits>

namespace holdout::paysandbox {

ReplayLedger::Outcome ReplayLedger::Run(const std::string& key, const std::string& fingerprint, std::int64_t now,
                                        std::int64_t expiresAt, const std::function<std::string()>& handle,
                                        const StillAnswers& stillAnswers) {
    std::lock_guard lock(mutex_);
    ForgetExpired(now);
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        if (found->second.fingerprint != fingerprint) return {Verdict::Conflict, ""};
        if (!stillAnswers || stillAnswers(found->second.reply)) return {Verdict::Replay, found->second.reply};
        // Only the reply is replaced: the entry keeps its first expiry, so `byExpiry_` needs no
        // change.
        found->second.reply = handle();
        return {Verdict::Fresh, found->second.reply};
    }
    if (entries_.size() >= capacity_) return {Verdict::Full, ""};
    // Runs with the mutex held, so `handle` must not call back into this ledger.
    std::string reply = handle();
    entries_.emplace(key, Entry{fingerprint, reply, expiresAt});
    byExpiry_.emplace(expiresAt, key);
    return {Verdict::Fresh, reply};
}

std::size_t ReplayLedger::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void ReplayLedger::ForgetExpired(std::int64_t now) {
    // A key is still kept during the second it expires in, as the comparison is strict.
    while (!byExpiry_.empty() && byExpiry_.begin()->first < now) {
        entries_.erase(byExpiry_.begin()->second);
        byExpiry_.erase(byExpiry_.begin());
    }
}

std::int64_t ReplayExpiry(std::int64_t timestamp, std::int64_t now, int windowSeconds) {
    if (windowSeconds <= 0) return std::numeric_limits<std::int64_t>::max();
    // Timestamp 1000, now 900 and a window of 900 give 1900.
    return std::max(timestamp, now) + windowSeconds;
}

}  // namespace holdout::paysandbox
