#pragma once
// How far a transfer got. The game-server client reports an unfinished transfer as the negated
// value, so the numbers are part of its result codes and must not change.

namespace holdout {

enum class TransferState {
    Done = 0,  // the server answered (with any HTTP status)
    Queued = 1,
    Processing = 2,
    NeverStarted = 3,        // refused before it reached the network
    Error = 4,               // connection refused or dropped, TLS failure, bad reply
    Aborted = 5,             // cancelled by the game or by shutdown
    ConnectionTimedOut = 6,  // no connection within the connect time-out
    TimedOut = 7,            // connected, but the whole transfer ran past its time-out
};

}  // namespace holdout
