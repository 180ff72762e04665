#include "platform/store/ProfileQuarantine.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"

namespace holdout {
namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// "<file>.corrupt-<time>", with "-2", "-3"... when that name is taken (two bad files in a second).
std::filesystem::path FreeName(const std::filesystem::path& file) {
    std::string base = file.string() + ".corrupt-" + Timestamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

// Renames `from` when it exists; false (and the reason in the log) when it could not.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error)) return true;
    std::filesystem::rename(from, to, error);
    if (error) Log::Error("profile file " + from.string() + " could not be moved aside: " + error.message());
    return !error;
}

}  // namespace

// Side files go first: a write-ahead log left beside a new, empty profile would be replayed into it.
std::optional<std::filesystem::path> ProfileQuarantine::MoveAside(const std::filesystem::path& file) {
    std::filesystem::path target = FreeName(file);
    for (const char* suffix : kSideFiles)
        if (!Move(WithSuffix(file, suffix), WithSuffix(target, suffix))) return std::nullopt;
    if (!Move(file, target)) return std::nullopt;
    return target;
}

bool ProfileQuarantine::HasOrphanSideFiles(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) return false;
    for (const char* suffix : kSideFiles)
        if (std::filesystem::exists(WithSuffix(file, suffix))) return true;
    return false;
}

}  // namespace holdout
