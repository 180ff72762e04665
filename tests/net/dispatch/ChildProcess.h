#pragma once
// A program run by a test: its stdout and stderr are collected as it writes them, so a test can
// wait for a line, read everything it printed and stop it cleanly.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace holdout::testing {

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(out[0]), close(out[1]), close(err[0]), close(err[1]);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        readers_.emplace_back([this, fd = out[0]] { Drain(fd, stdout_); });
        readers_.emplace_back([this, fd = err[0]] { Drain(fd, stderr_); });
    }
    ~ChildProcess() { Terminate(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The first line on stdout, or "" when none came within `seconds`.
    std::string FirstLine(double seconds) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return stdout_.find('\n') != std::string::npos || closed_ == 2; });
        std::size_t end = stdout_.find('\n');
        return end == std::string::npos ? "" : stdout_.substr(0, end);
    }
    // Waits for the program to end by itself; its exit status.
    int Wait() {
        if (pid_ <= 0) return -1;
        waitpid(pid_, &status_, 0);
        pid_ = 0;
        JoinReaders();
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    // SIGTERM, then waits for the end.
    void Terminate() {
        if (pid_ > 0) kill(pid_, SIGTERM);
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
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string stdout_, stderr_;
    int closed_ = 0;
    std::vector<std::thread> readers_;
};

}  // namespace holdout::testing
