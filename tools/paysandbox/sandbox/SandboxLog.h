#pragma once
// The sandbox's request log on stderr. Lines name the method, the path, the outcome and the
// order; they never carry parameter values, so no secret, signature or card data reaches it.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace holdout::paysandbox {

class SandboxLog {
public:
    using Sink = std::function<void(const std::string&)>;

    static void Line(std::string_view text);
    // Also hand every line to `sink` (tests read the log this way); an empty sink removes it.
    static void SetSink(Sink sink);
    static void SetEchoToStderr(bool echo);

private:
    static std::mutex& Mutex();
};

}  // namespace holdout::paysandbox
