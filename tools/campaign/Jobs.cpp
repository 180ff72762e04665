/*
 * Forks a child process for each job, up to a limit at a time, and gathers the results through
 * pipes. The parent waits for whichever child ends first, finds its job by process id and stores
 * the outcome at that job's index. A failed system call or play ends the whole program with status
 * 2.
 */
#include "Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace holdout::campaign {
namespace {

struct Running {
    std::size_t job;
    int pipe;
};

[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::exit(2);
}

// The child plays the job and writes its outcome to the pipe.
pid_t Start(const Job& job, int& readEnd) {
    int fds[2];
    if (pipe(fds) != 0) Fail("campaign: pipe");
    // Empties the stdio buffers, so the child does not inherit unwritten output that it could
    // print a second time.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) Fail("campaign: fork");
    if (child == 0) {
        close(fds[0]);
        Outcome out = PlayLevel(job.level, job.grade, job.plan);
        // The outcome travels as raw bytes, so it must hold no pointers or owning members.
        ssize_t written = write(fds[1], &out, sizeof out);
        // Leaves without running the exit handlers inherited from the parent.
        _exit(written == static_cast<ssize_t>(sizeof out) ? 0 : 3);
    }
    close(fds[1]);
    readEnd = fds[0];
    return child;
}

Outcome Collect(const Job& job, const Running& run, int status) {
    Outcome out;
    ssize_t got = read(run.pipe, &out, sizeof out);
    close(run.pipe);
    if (got != static_cast<ssize_t>(sizeof out) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "campaign: the play of level %d, grade %d failed\n", job.level, job.grade);
        std::exit(2);
    }
    return out;
}

}  // namespace

std::vector<Outcome> RunJobs(const std::vector<Job>& jobs, int parallel, const std::function<void(std::size_t)>& done) {
    std::vector<Outcome> outcomes(jobs.size());
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        // parallel must be at least 1, or no child starts and wait fails.
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            int readEnd = -1;
            pid_t child = Start(jobs[next], readEnd);
            running.emplace(child, Running{next++, readEnd});
        }
        int status = 0;
        pid_t child = wait(&status);
        if (child < 0) Fail("campaign: wait");
        auto it = running.find(child);
        if (it == running.end()) continue;
        outcomes[it->second.job] = Collect(jobs[it->second.job], it->second, status);
        done(it->second.job);
        running.erase(it);
    }
    return outcomes;
}

}  // namespace holdout::campaign
