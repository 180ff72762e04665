#pragma once
// The misbehaviour switched on per request path ("/api/charge/mall", "/api/v1/payments/paypal").

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "paysandbox/sandbox/Fault.h"

namespace holdout::paysandbox {

class FaultTable {
public:
    void Set(const std::string& path, Fault fault);
    void Clear(const std::string& path);
    void ClearAll();
    // The fault for this request, if any; a counted fault uses one of its requests.
    std::optional<Fault> Take(const std::string& path);
    std::map<std::string, Fault> All() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
};

// "/api/x" from "api/x" or "/api/x": tests and flags may write the path either way.
std::string NormalisedPath(const std::string& path);

}  // namespace holdout::paysandbox
