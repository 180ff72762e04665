/*
 * Commits a profile's changes in batches. Submit merges each hand-over into waiting_; then Run on
 * the writer's thread, or the calling thread of an inline writer, has CommitWaiting take the whole
 * batch out, commit it unlocked and put it back if that fails. mutex_ guards waiting_ and the
 * flags, and a failed batch stays parked until Submit, Wait or the destructor sets retry_ again.
 */
#include "platform/store/ProfileWriter.h"

#include <sqlite3.h>

#include <utility>

namespace holdout {

std::unique_ptr<ProfileWriter> ProfileWriter::OnItsOwnThread(const std::string& path, std::string& error) {
    std::unique_ptr<ProfileWriter> writer(new ProfileWriter(nullptr));
    writer->db_ = &writer->own_;
    if (writer->own_.Open(path, SQLITE_OPEN_READWRITE) != SQLITE_OK || !writer->Configure(error)) {
        if (error.empty()) error = "could not be opened for saving: " + writer->own_.error();
        return nullptr;
    }
    // Started last, so the thread finds the connection open and configured; after a failure above
    // there is no thread to join.
    writer->thread_ = std::thread([w = writer.get()] { w->Run(); });
    return writer;
}

std::unique_ptr<ProfileWriter> ProfileWriter::Inline(SqliteDb& db) {
    return std::unique_ptr<ProfileWriter>(new ProfileWriter(&db));
}

// The file is in WAL mode already (the profile's own connection set it); FULL syncs each
// commit. Waiting for the profile's connection costs no frame here, so the writer waits longer.
bool ProfileWriter::Configure(std::string& error) {
    std::string mode;
    if (own_.QueryText("PRAGMA journal_mode", mode) != SQLITE_OK || mode != "wal") {
        error = "is not in WAL mode for saving (" + mode + "): " + own_.error();
        return false;
    }
    if (own_.Exec("PRAGMA synchronous = FULL") != SQLITE_OK || own_.Exec("PRAGMA busy_timeout = 1000") != SQLITE_OK) {
        error = "could not be set up for saving: " + own_.error();
        return false;
    }
    return true;
}

ProfileWriter::~ProfileWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Gives changes parked by a failure one last try; Run returns once they are committed or
        // refused again.
        retry_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ProfileWriter::Submit(ProfileChanges changes) {
    std::unique_lock lock(mutex_);
    waiting_.Merge(std::move(changes));
    retry_ = true;
    if (!thread_.joinable()) return CommitWaiting(lock);
    lock.unlock();
    wake_.notify_one();
}

bool ProfileWriter::Wait() {
    std::unique_lock lock(mutex_);
    if (!waiting_.empty() && !retry_) {
        retry_ = true;
        if (!thread_.joinable()) CommitWaiting(lock);
        wake_.notify_one();
    }
    // A refused commit ends the wait too: it leaves waiting_ filled and retry_ false, so the
    // result is false.
    settled_.wait(lock, [&] { return !writing_ && (waiting_.empty() || !retry_); });
    return waiting_.empty();
}

bool ProfileWriter::idle() const {
    std::lock_guard lock(mutex_);
    return !writing_ && waiting_.empty();
}

std::string ProfileWriter::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, "");
}

void ProfileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || (retry_ && !waiting_.empty()); });
        // Only a stop gets here with nothing to do, or with a last try that failed.
        if (waiting_.empty() || !retry_) return;
        CommitWaiting(lock);
    }
}

void ProfileWriter::CommitWaiting(std::unique_lock<std::mutex>& lock) {
    // Taken out whole, so that Submit can fill waiting_ again while the disk works; writing_ tells
    // Wait and idle that this batch is not settled yet.
    ProfileChanges batch = std::exchange(waiting_, {});
    writing_ = true;
    lock.unlock();
    std::string error;
    const bool saved = batch.Commit(*db_, error);
    lock.lock();
    writing_ = false;
    if (!saved) {
        // The failed batch is older, so what came in meanwhile is merged onto it, in the same
        // direction as in Submit.
        batch.Merge(std::exchange(waiting_, {}));
        waiting_ = std::move(batch);
        retry_ = false;
        failure_ = error;
    }
    settled_.notify_all();
}

}  // namespace holdout
