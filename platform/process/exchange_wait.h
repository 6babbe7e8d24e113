// The host's wait for a started chain of programs: until the exchange is released or the chain has died.
#pragma once

#include "platform/process/program_start.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// How a run of a chain of programs ended.
enum class ChainEnd {
    released,    // the exchange was released (the flag fell)
    chainDied,   // every program of the chain ended while the exchange was still open
    startFailed, // the first program could not be started
    interrupted, // the application told its event loops to end (it quits) while the exchange was open
};

// A started chain: the read end of the pipe whose write end only the chain's programs hold.
class ChainWatch {
public:
    ChainWatch(int readFd, pid_t pid) : readFd_(readFd), pid_(pid) {}
    ChainWatch(ChainWatch&& other) noexcept;
    ChainWatch& operator=(ChainWatch&& other) noexcept;
    ChainWatch(const ChainWatch&) = delete;
    ChainWatch& operator=(const ChainWatch&) = delete;
    ~ChainWatch();

    int readFd() const { return readFd_; }
    pid_t pid() const { return pid_; }

private:
    int readFd_ = -1;
    pid_t pid_ = 0;
};

// Starts the first program of a chain as startProgram does (options.chain and options.inheritedFd are
// ignored); it and everything it starts hold the chain pipe.
Result<ChainWatch> startChain(std::string_view commandText, StartOptions options = {});

// Waits until `exchangeOpen` returns false (released) or the chain has died with the exchange still open.
// With an application object the wait runs a nested event loop, so windows stay alive; without one it
// blocks. Either way it sleeps until a program of the chain releases the exchange or ends: it costs no
// CPU while it waits. `exchangeOpen` is asked again whenever the chain signals. Returns released,
// chainDied or interrupted.
ChainEnd waitForRelease(ChainWatch& watch, const std::function<bool()>& exchangeOpen);

struct ChainRun {
    ChainEnd end;
    std::string error; // why the start failed; empty otherwise
};

// Waits at most `limit` until every program of the chain has ended (a released exchange may leave a program
// still showing its last box); returns whether they all have. Blocks without an event loop.
bool waitForChainEnd(ChainWatch& watch, std::chrono::milliseconds limit);

// startChain, then waitForRelease.
ChainRun runChain(std::string_view commandText, const StartOptions& options, const std::function<bool()>& exchangeOpen);

} // namespace platform
