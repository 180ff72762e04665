/*
 * Checks which profile path follows from two environment variables, putting both back after each
 * case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/ProfileLocation.h"

namespace holdout {
namespace {

// Sets (or unsets) an environment variable for the length of a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProfileLocation, FollowsTheXdgDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative or empty XDG_DATA_HOME counts as unset and gives way to HOME; with neither set
    // the path is empty.
    for (Case c : {Case{"/data", "/home/ann", "/data/holdout/profile.db"},
                   Case{"relative/data", "/home/ann", "/home/ann/.local/share/holdout/profile.db"},
                   Case{"", "/home/ann", "/home/ann/.local/share/holdout/profile.db"},
                   Case{nullptr, "/home/ann", "/home/ann/.local/share/holdout/profile.db"},
                   Case{nullptr, nullptr, ""}}) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(ProfileLocation::Default().string(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace holdout
