#pragma once
// How long one page of the payment took to load.

#include <cstdio>
#include <string>

namespace holdout {

struct LoadUrlTime {
    std::string url;
    float start = 0;  // real time since start-up when the load began
    float end = 0;    // seconds the load took, once finished

    // "1.25_https://..." (the duration with two decimals, then the address).
    std::string ToTAValue() const {
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.2f", end);
        return std::string(duration) + "_" + url;
    }
};

}  // namespace holdout
