#pragma once
// A helper program started without a shell, its stdin and stdout both on one end of a socket
// pair whose other end stays here. Reads and writes never block, and writing to a helper that
// has died reports it instead of raising SIGPIPE. The process is always reaped: by Exited() or
// Kill(), or by the destructor, which closes the channel (the helper's cue to quit), gives it a
// moment, and kills it if it is still there.

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class HelperProcess {
public:
    // Starts `program` (an absolute path) with `args`; null and `error` set when it cannot start.
    static std::unique_ptr<HelperProcess> Start(const std::string& program,
                                                const std::vector<std::string>& args, std::string& error);
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;
    ~HelperProcess();

    // Queues `line` and a line end, and writes as much of the queue as the channel takes now.
    void Send(std::string_view line);
    // Writes what is left of the queue without waiting.
    void Flush();
    // Appends whatever has arrived to `bytes`; false once the channel is closed.
    bool Receive(std::string& bytes);
    // True once the helper has ended (then it is reaped, and `exitText` says how it ended).
    bool Exited();
    // Closes the channel: the helper's cue to quit.
    void Close();
    // Ends the helper now and reaps it.
    void Kill();
    const std::string& exitText() const { return exitText_; }
    pid_t pid() const { return pid_; }

private:
    HelperProcess(pid_t pid, int channel) : pid_(pid), channel_(channel) {}
    void Reaped(int status);

    pid_t pid_;    // -1 once reaped: a reaped id may already belong to another process
    int channel_;  // -1 once closed
    std::string outgoing_;
    std::string exitText_;
};

}  // namespace holdout
