#pragma once
// A program run by a test: its stdout and stderr are collected as it writes them, so a test can
// wait for a line or for some output, read everything it printed, wait for its end or stop it.
// Tests that build a shell command line run it through Shell(); Run() runs a program to its end.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace holdout::testing {

struct ChildOptions {
    std::vector<std::string> setEnv;    // "NAME=value", over this process's environment
    std::vector<std::string> unsetEnv;  // names left out of it
    bool mergeStderr = false;           // stderr into the same text as stdout, as it interleaves
};

class ChildProcess {
public:
    using Options = ChildOptions;
    struct Result {
        int exitCode;
        std::string out, err;
    };

    explicit ChildProcess(const std::vector<std::string>& argv, const Options& options = {}) {
        int out[2], err[2];
        if (pipe(out) != 0) return;
        if (!options.mergeStderr && pipe(err) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, options.mergeStderr ? out[1] : err[1], STDERR_FILENO);
        std::vector<std::string> environment = Environment(options);
        std::vector<std::string> command = Emulated(argv);
        if (posix_spawn(&pid_, command[0].c_str(), &actions, nullptr, Pointers(command).data(),
                        Pointers(environment).data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        readers_.emplace_back([this, fd = out[0]] { Drain(fd, stdout_); });
        if (options.mergeStderr) {
            ++closed_;  // no second stream
        } else {
            close(err[1]);
            readers_.emplace_back([this, fd = err[0]] { Drain(fd, stderr_); });
        }
    }
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    static std::vector<std::string> Shell(const std::string& command) { return {"/bin/sh", "-c", command}; }
    // `program` as the first word of a shell command: through the emulator in a cross build.
    static std::string ShellProgram(const std::string& program) {
#ifdef HOLDOUT_TEST_EMULATOR
        return std::string(HOLDOUT_TEST_EMULATOR) + " '" + program + "'";
#else
        return "'" + program + "'";
#endif
    }
    // Runs the program to its end.
    static Result Run(const std::vector<std::string>& argv, const Options& options = {}) {
        ChildProcess child(argv, options);
        int exit = child.Wait();
        return {exit, child.out(), child.err()};
    }

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Whether `done(stdout so far)` came to hold within `seconds`, checked as output comes; false
    // as soon as the program has closed its output without it.
    bool WaitForOutput(const std::function<bool(const std::string&)>& done, double seconds) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return done(stdout_) || closed_ == 2; });
        return done(stdout_);
    }
    // The first line on stdout, or "" when none came within `seconds`.
    std::string FirstLine(double seconds) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return stdout_.find('\n') != std::string::npos || closed_ == 2; });
        std::size_t end = stdout_.find('\n');
        return end == std::string::npos ? "" : stdout_.substr(0, end);
    }
    // Waits for the program to end by itself: its exit status, or 128 + the signal that ended it.
    // -1 when it never started.
    int Wait() {
        if (pid_ > 0) {
            waitpid(pid_, &status_, 0);
            pid_ = 0;
            ended_ = true;
        }
        JoinReaders();
        if (!ended_) return -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }
    // The same, or nothing when it has not closed its output within `seconds`.
    std::optional<int> WaitFor(double seconds) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return closed_ == 2; }))
            return std::nullopt;
        lock.unlock();
        return Wait();
    }
    void Signal(int signal) {
        if (pid_ > 0) kill(pid_, signal);
    }
    // SIGTERM, then waits for the end.
    int Terminate() {
        Signal(SIGTERM);
        return Wait();
    }
    // SIGKILL, then waits for the end; what it wrote before it died stays readable.
    void Kill() {
        Signal(SIGKILL);
        Wait();
    }
    std::string out() {
        std::lock_guard lock(mutex_);
        return stdout_;
    }
    std::string err() {
        std::lock_guard lock(mutex_);
        return stderr_;
    }

private:
    // A cross build's tests run under an emulator that does not follow exec: the programs of
    // this build they start (ELF files of the target's machine) go through it as well.
    static std::vector<std::string> Emulated(const std::vector<std::string>& argv) {
#ifdef HOLDOUT_TEST_EMULATOR
        unsigned char header[20] = {};
        if (FILE* file = std::fopen(argv[0].c_str(), "rb")) {
            std::size_t got = std::fread(header, 1, sizeof header, file);
            std::fclose(file);
            constexpr unsigned kAarch64 = 183;  // e_machine, little-endian at offset 18
            if (got == sizeof header && std::memcmp(header, "\x7f" "ELF", 4) == 0 && (header[18] | header[19] << 8) == kAarch64) {
                std::vector<std::string> command{HOLDOUT_TEST_EMULATOR};
                command.insert(command.end(), argv.begin(), argv.end());
                return command;
            }
        }
#endif
        return argv;
    }
    static std::vector<std::string> Environment(const Options& options) {
        auto named = [](std::string_view entry, std::string_view name) {
            return entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=';
        };
        std::vector<std::string> out;
        for (char** entry = environ; *entry; ++entry) {
            bool replaced = false;
            for (const std::string& name : options.unsetEnv) replaced = replaced || named(*entry, name);
            for (const std::string& set : options.setEnv)
                replaced = replaced || named(*entry, std::string_view(set).substr(0, set.find('=')));
            if (!replaced) out.emplace_back(*entry);
        }
        out.insert(out.end(), options.setEnv.begin(), options.setEnv.end());
        return out;
    }
    static std::vector<char*> Pointers(const std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
        out.push_back(nullptr);
        return out;
    }
    void Drain(int fd, std::string& into) {
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
            std::lock_guard lock(mutex_);
            into.append(buffer, static_cast<std::size_t>(n));
            changed_.notify_all();
        }
        close(fd);
        std::lock_guard lock(mutex_);
        ++closed_;
        changed_.notify_all();
    }
    void JoinReaders() {
        for (std::thread& t : readers_)
            if (t.joinable()) t.join();
    }

    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string stdout_, stderr_;
    int closed_ = 0;
    std::vector<std::thread> readers_;
};

}  // namespace holdout::testing
