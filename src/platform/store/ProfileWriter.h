#pragma once
// Takes a profile's saves off the frame: a flush hands the changes over and returns, and a thread
// of the writer's own commits them through a connection of its own, one synced transaction at a
// time, in the order they came (those that queued up meanwhile merged into one). A commit the
// disk refuses is kept with what came after it and tried again at the next hand-over or wait;
// its reason is handed to the owner (which logs on the main thread). An in-memory profile, with
// no disk to wait on, gets an inline writer that commits on the profile's connection at once.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/store/ProfileChanges.h"
#include "platform/store/SqliteDb.h"

namespace holdout {

class ProfileWriter {
public:
    // Opens the profile file at `path` once more for the writer; null, with the reason in
    // `error`, when it cannot be written there.
    static std::unique_ptr<ProfileWriter> OnItsOwnThread(const std::string& path, std::string& error);
    // Commits on `db` (which must outlive the writer) inside each call.
    static std::unique_ptr<ProfileWriter> Inline(SqliteDb& db);
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;
    // Commits what was handed over (one more try if the last one failed), then stops.
    ~ProfileWriter();

    void Submit(ProfileChanges changes);
    // Blocks until everything handed over is committed: true, or false when the disk refused
    // (the changes are kept for the next try).
    bool Wait();
    // Everything handed over is committed.
    bool idle() const;
    // Why the last commit failed, once per failure; "" when there is nothing new.
    std::string TakeFailure();

private:
    explicit ProfileWriter(SqliteDb* db) : db_(db) {}
    bool Configure(std::string& error);
    void Run();
    // Commits the waiting changes with the lock released while the disk works.
    void CommitWaiting(std::unique_lock<std::mutex>& lock);

    SqliteDb own_;  // the thread's connection; unused by an inline writer
    SqliteDb* db_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;     // work for the thread, or its stop
    std::condition_variable settled_;  // a commit ended
    ProfileChanges waiting_;           // handed over, not being committed
    bool writing_ = false;             // a commit is under way
    bool retry_ = true;                // false after a failed commit, until new changes or a wait
    bool stop_ = false;
    std::string failure_;  // the last failure's reason, not handed out yet
};

}  // namespace holdout
