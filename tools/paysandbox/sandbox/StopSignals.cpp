/*
 * Blocks SIGINT and SIGTERM, then collects one synchronously; Block must come before Wait, since
 * sigwait needs its signals blocked.
 */
#include "paysandbox/sandbox/StopSignals.h"

#include <pthread.h>
#include <signal.h>

namespace holdout::paysandbox {
namespace {

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void StopSignals::Block() {
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int StopSignals::Wait() {
    const sigset_t set = StopSet();
    int signal = 0;
    // sigwait returns its error number directly, not through errno; nonzero means wait again.
    while (sigwait(&set, &signal) != 0) {
    }
    return signal;
}

}  // namespace holdout::paysandbox
