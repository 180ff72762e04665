/*
 * Start spawns the helper on one end of a socket pair; the object keeps the other end in channel_
 * and the process in pid_. Send, Flush and Receive work on the channel, Exited and Kill on the
 * process, and the two end separately: a channel can be closed while the helper still runs. What
 * the channel does not take at once stays in outgoing_ until a later Send or Flush, so the owner
 * has to keep calling one of them.
 */
#include "platform/webview/HelperProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace holdout {
namespace {

// How long a helper whose channel was closed may take to put its page away before it is killed.
constexpr std::chrono::milliseconds kQuitGrace{1500};

std::string ErrnoText(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// posix_spawn with the child's stdin and stdout on `childEnd`, no other descriptor of ours, and
// signals as a fresh program expects them (nothing blocked, nothing ignored).
int Spawn(const std::string& program, const std::vector<std::string>& args, int childEnd, pid_t& pid) {
    // The entries point into program and args, which outlive the call; posix_spawn wants a null
    // pointer at the end.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copies made by dup2 do not inherit close-on-exec, so they survive into the helper. The
    // actions run in the order added: childEnd must be copied before everything above stderr is
    // closed. Stderr stays shared with this process.
    posix_spawn_file_actions_adddup2(&files, childEnd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, childEnd, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    int result = posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return result;
}

}  // namespace

std::unique_ptr<HelperProcess> HelperProcess::Start(const std::string& program,
                                                    const std::vector<std::string>& args,
                                                    std::string& error) {
    if (program.empty() || program[0] != '/') {
        error = "the helper program must be named by an absolute path, not '" + program + "'";
        return nullptr;
    }
    int ends[2];
    // Close-on-exec keeps both ends out of other programs this process may start.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        error = ErrnoText("cannot make a channel to " + program, errno);
        return nullptr;
    }
    pid_t pid = -1;
    int result = Spawn(program, args, ends[1], pid);
    // Closed whether or not the start worked: a copy kept here would hide the helper's end of file
    // from Receive.
    close(ends[1]);
    if (result != 0) {
        close(ends[0]);
        // posix_spawn returns its error number, so the text comes from result and not from errno.
        error = ErrnoText("cannot start " + program, result);
        return nullptr;
    }
    return std::unique_ptr<HelperProcess>(new HelperProcess(pid, ends[0]));
}

HelperProcess::~HelperProcess() {
    // Closing comes first, as the helper's cue; then this thread waits up to 1.5 seconds, looking
    // every 2 milliseconds. Kill does nothing if the helper was reaped meanwhile.
    Close();
    auto deadline = std::chrono::steady_clock::now() + kQuitGrace;
    while (!Exited() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Kill();
}

void HelperProcess::Kill() {
    // Needed beyond saving work: kill with -1 would signal every process this one may signal.
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    pid_t result;
    // A signal arriving here can interrupt the wait, which then has to be repeated or the helper
    // would stay unreaped.
    while ((result = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    if (result == pid_) {
        Reaped(status);
    } else {  // someone else reaped it
        pid_ = -1;
        exitText_ = "ended";
    }
}

void HelperProcess::Send(std::string_view line) {
    if (channel_ < 0) return;
    outgoing_.append(line);
    outgoing_.push_back('\n');
    Flush();
}

void HelperProcess::Flush() {
    while (channel_ >= 0 && !outgoing_.empty()) {
        ssize_t sent = send(channel_, outgoing_.data(), outgoing_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent > 0) {
            // The channel may take only part of the queue; the rest stays in front for the next
            // round.
            outgoing_.erase(0, static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            // Close sets channel_ to -1, which ends the loop.
            Close();
        }
    }
}

bool HelperProcess::Receive(std::string& bytes) {
    char buffer[16384];
    while (channel_ >= 0) {
        ssize_t got = recv(channel_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            // Bytes come as the stream delivers them, so a line may be split between two calls and
            // the caller has to join it.
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return true;
        } else {
            // Reached at end of file or on an error. Bytes appended earlier in this call remain
            // valid although it returns false.
            Close();
        }
    }
    return false;
}

bool HelperProcess::Exited() {
    if (pid_ < 0) return true;
    int status = 0;
    pid_t result = waitpid(pid_, &status, WNOHANG);
    if (result == pid_) {
        Reaped(status);
        return true;
    }
    // Another wait in this process has collected the helper, so its status is lost and the text
    // can only say that it ended.
    if (result < 0 && errno == ECHILD) {
        pid_ = -1;
        exitText_ = "ended";
        return true;
    }
    return false;
}

void HelperProcess::Reaped(int status) {
    pid_ = -1;
    // An exit code of 3 reads "exit status 3"; a helper ended by Kill reads "signal 9".
    if (WIFEXITED(status))
        exitText_ = "exit status " + std::to_string(WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        exitText_ = "signal " + std::to_string(WTERMSIG(status));
    else
        exitText_ = "ended";
}

void HelperProcess::Close() {
    if (channel_ >= 0) close(channel_);
    channel_ = -1;
    // Unsent lines are dropped, as they have no channel left to go to.
    outgoing_.clear();
}

}  // namespace holdout
