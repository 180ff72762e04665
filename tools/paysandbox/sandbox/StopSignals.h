#pragma once
// SIGINT and SIGTERM as a stop request: blocked in every thread, then taken by one wait, so a
// signal never interrupts a request half-way.

namespace holdout::paysandbox {

struct StopSignals {
    // Call before any thread starts: new threads inherit the blocked set.
    static void Block();
    // Waits for SIGINT or SIGTERM and returns its number.
    static int Wait();
};

}  // namespace holdout::paysandbox
