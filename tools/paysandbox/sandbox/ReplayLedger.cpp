#include "paysandbox/sandbox/NonceLedger.h"

namespace holdout::paysandbox {

NonceLedger::Outcome NonceLedger::Run(const std::string& nonce, const std::string& fingerprint,
                                      const std::function<std::string()>& handle) {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(nonce);
    if (found != entries_.end()) {
        if (found->second.fingerprint != fingerprint) return {Verdict::Conflict, ""};
        return {Verdict::Replay, found->second.reply};
    }
    std::string reply = handle();
    Remember(nonce, {fingerprint, reply});
    return {Verdict::Fresh, reply};
}

void NonceLedger::Remember(const std::string& nonce, Entry entry) {
    entries_[nonce] = std::move(entry);
    order_.push_back(nonce);
    while (order_.size() > capacity_) {
        entries_.erase(order_.front());
        order_.pop_front();
    }
}

}  // namespace holdout::paysandbox
