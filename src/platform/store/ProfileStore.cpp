#include "platform/store/ProfileStore.h"

#include <cassert>
#include <memory>

#include "platform/core/Log.h"
#include "platform/store/ProfileDatabase.h"

namespace holdout {
namespace {

// Not owned: the installed profile must outlive its use here, or be taken out first with Uninstall
// or Forget.
ProfileDatabase* installedProfile = nullptr;

// Built on the first call that finds no profile, then kept until exit, so the warning is logged
// once.
ProfileDatabase& StandIn() {
    static std::unique_ptr<ProfileDatabase> standIn = [] {
        Log::Warning("no profile is open: profile values live in memory only and are lost at exit");
        return ProfileDatabase::OpenInMemory();
    }();
    assert(standIn && "SQLite could not open an in-memory database");
    return *standIn;
}

}  // namespace

void ProfileStore::Install(ProfileDatabase& profile) { installedProfile = &profile; }
void ProfileStore::Uninstall() { installedProfile = nullptr; }
bool ProfileStore::HasCurrent() { return installedProfile != nullptr; }

ProfileDatabase& ProfileStore::Current() { return installedProfile ? *installedProfile : StandIn(); }

// Clears the pointer only if it still names this profile: after Install(A) and Install(B),
// Forget(A) leaves B in place.
void ProfileStore::Forget(const ProfileDatabase& profile) {
    if (installedProfile == &profile) installedProfile = nullptr;
}

std::int32_t ProfileStore::ReadInt(std::string_view key, std::int32_t defaultValue) {
    return Current().ReadInt(key, defaultValue);
}
void ProfileStore::WriteInt(std::string_view key, std::int32_t value) { Current().WriteInt(key, value); }

float ProfileStore::ReadFloat(std::string_view key, float defaultValue) {
    return Current().ReadFloat(key, defaultValue);
}
void ProfileStore::WriteFloat(std::string_view key, float value) { Current().WriteFloat(key, value); }

std::string ProfileStore::ReadString(std::string_view key, std::string_view defaultValue) {
    return Current().ReadString(key, defaultValue);
}
void ProfileStore::WriteString(std::string_view key, std::string_view value) { Current().WriteString(key, value); }

bool ProfileStore::HasKey(std::string_view key) { return Current().HasKey(key); }
void ProfileStore::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void ProfileStore::ClearAll() { Current().ClearAll(); }
bool ProfileStore::Flush() { return Current().Flush(); }
bool ProfileStore::FlushAndWait() { return Current().FlushAndWait(); }

}  // namespace holdout
