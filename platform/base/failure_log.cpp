// Failures that the caller cannot act on: standard error and the watches alive.
#include "platform/base/failure_log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Recursive: a watcher may log a failure of its own.
std::recursive_mutex& watchesMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::vector<FailureWatch*>& watches() {
    static std::vector<FailureWatch*> all;
    return all;
}

} // namespace

void logFailure(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::lock_guard lock(watchesMutex());
    for (FailureWatch* watch : watches())
        watch->watcher_(message);
}

FailureWatch::FailureWatch(Watcher watcher) : watcher_(std::move(watcher)) {
    std::lock_guard lock(watchesMutex());
    watches().push_back(this);
}

FailureWatch::~FailureWatch() {
    std::lock_guard lock(watchesMutex());
    std::erase(watches(), this);
}

} // namespace platform
