#pragma once
// Runs many level plays side by side, each in a child process of its own: a level owns the
// engine and the profile while it runs, so two cannot share a process.

#include <functional>
#include <vector>

#include "PlayLevel.h"

namespace holdout::campaign {

struct Job {
    int level = 0;
    int grade = 0;
    Plan plan;
};

// The outcomes in the order of `jobs`; `done` is told of each job as it ends (in any order).
std::vector<Outcome> RunJobs(const std::vector<Job>& jobs, int parallel, const std::function<void(std::size_t)>& done);

}  // namespace holdout::campaign
