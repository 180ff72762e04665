#pragma once
// The profile as game code sees it: static calls on the profile the application opened and
// installed, like an engine's preferences (`ProfileStore::ReadInt("Money")`). Writes are seen by
// reads at once; `Flush` has them saved without holding up the frame, `FlushAndWait` returns once
// they are on the disk (for a credit that must be kept before the player is shown it, and before
// the game may end), and ProfileAutosave flushes on its own as well.
// With no profile installed, values live in a stand-in kept in memory (and a warning says so).

#include <cstdint>
#include <string>
#include <string_view>

namespace holdout {

class ProfileDatabase;

class ProfileStore {
public:
    static std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue = 0);
    static void WriteInt(std::string_view key, std::int32_t value);
    static float ReadFloat(std::string_view key, float defaultValue = 0);
    static void WriteFloat(std::string_view key, float value);
    static std::string ReadString(std::string_view key, std::string_view defaultValue = "");
    static void WriteString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void ClearAll();
    // Hands the writes to the background save and returns at once. False when an earlier save
    // failed; the reason is in the log and the writes stay pending.
    static bool Flush();
    // Returns once every write so far is on the disk; false (the reason in the log) when the disk refused.
    static bool FlushAndWait();

    // The profile the calls above go to; it must outlive its installation (a profile that is
    // destroyed uninstalls itself).
    static void Install(ProfileDatabase& profile);
    static void Uninstall();
    static ProfileDatabase& Current();
    static bool HasCurrent();

private:
    friend class ProfileDatabase;
    // Called by a closing profile.
    static void Forget(const ProfileDatabase& profile);
};

}  // namespace holdout
