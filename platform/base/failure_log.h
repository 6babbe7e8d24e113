// Failures that the caller cannot act on: they go to standard error, and to whoever watches for them (a test).
#pragma once

#include <functional>
#include <string>

namespace platform {

// Writes `message` to standard error and hands it to every FailureWatch alive, in the order they were made.
void logFailure(const std::string& message);

// While it lives, every logged failure is handed to `watcher` too (a test driver or a test program counts it as a
// failure of the test). Watches may nest; each is removed when it ends. A watcher neither makes nor ends a watch.
class FailureWatch {
public:
    using Watcher = std::function<void(const std::string& message)>;

    explicit FailureWatch(Watcher watcher);
    ~FailureWatch();
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;

private:
    Watcher watcher_;
    friend void logFailure(const std::string& message);
};

} // namespace platform
