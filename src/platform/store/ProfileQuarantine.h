#pragma once
// Moves an unusable profile out of the way, so that a fresh profile can start without ever
// overwriting what was there: "<file>" becomes "<file>.corrupt-<YYYYMMDD-HHMMSS>", and its
// SQLite side files ("-wal", "-shm", "-journal") move with it so the set stays readable.
// Side files left without their main file are moved the same way.

#include <filesystem>
#include <optional>

namespace holdout {

class ProfileQuarantine {
public:
    // The new name of the main file, or nothing (with the reason in the log) when it could not move.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
    // True when `file` is absent but SQLite side files of it are there.
    static bool HasOrphanSideFiles(const std::filesystem::path& file);
};

}  // namespace holdout
