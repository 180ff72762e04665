// The profile's value parser, through --set's KEY=VALUE into a profile in memory: whatever it
// takes must print as strict JSON (valid UTF-8) and stay within the key's range.
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzInput.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileJson.h"
#include "platform/store/ProfileStore.h"
#include "profile/ProfileKeys.h"

namespace {

holdout::ProfileDatabase& Profile() {
    static std::unique_ptr<holdout::ProfileDatabase> profile = [] {
        auto opened = holdout::ProfileDatabase::OpenInMemory();
        holdout::ProfileStore::Install(*opened);
        return opened;
    }();
    return *profile;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    holdout::ProfileDatabase& profile = Profile();
    profile.ClearAll();
    std::string assignment = holdout::fuzz::Text(data, size);
    if (holdout::ApplyAssignment(assignment)) return 0;
    (void)holdout::ProfileToJson(profile).dump();  // throws, and so fails, on text that is not UTF-8
    std::string key = assignment.substr(0, assignment.find('='));
    holdout::KeyRule rule = holdout::RuleOf(key);
    if (!holdout::ParseProfileValue(rule, assignment.substr(key.size() + 1))) std::abort();
    return 0;
}
