/*
 * Keeps at most one fault per path under a mutex; setting a path again replaces its fault and its
 * count.
 */
#include "paysandbox/sandbox/FaultTable.h"

namespace holdout::paysandbox {

void FaultTable::Set(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[NormalisedPath(path)] = fault;
}

void FaultTable::Clear(const std::string& path) {
    std::lock_guard lock(mutex_);
    faults_.erase(NormalisedPath(path));
}

void FaultTable::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// The path is looked up as given, without NormalisedPath, so it must start with a slash.
std::optional<Fault> FaultTable::Take(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = faults_.find(path);
    if (found == faults_.end()) return std::nullopt;
    Fault fault = found->second;
    // With remaining 2, the first call stores 1 and the second erases the entry. The returned copy
    // holds the count from before the decrement, and 0 is never counted down.
    if (fault.remaining > 0 && --found->second.remaining == 0) faults_.erase(found);
    return fault;
}

std::map<std::string, Fault> FaultTable::All() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

std::string NormalisedPath(const std::string& path) {
    // "charge/mall" becomes "/charge/mall", and an empty path becomes "/".
    return !path.empty() && path.front() == '/' ? path : "/" + path;
}

}  // namespace holdout::paysandbox
