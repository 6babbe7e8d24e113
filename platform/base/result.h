// Result of an operation of the platform layer: a value, or the reason it failed.
#pragma once

#include "platform/base/failure_log.h"

#include <optional>
#include <string>
#include <utility>

namespace platform {

// An error with a message for the user or the log.
struct Error {
    std::string message;
    bool logged = false; // already handed to logFailure by the layer that failed
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)), logged_(error.logged) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }

    const std::string& error() const { return error_; }
    // The error, to hand on as the caller's own result (it keeps whether it was logged).
    Error failure() const { return Error{error_, logged_}; }

private:
    std::optional<T> value_;
    std::string error_;
    bool logged_ = false;
};

// Result of an operation that has no value on success.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : failed_(true), logged_(error.logged), error_(std::move(error.message)) {}

    static Status success() { return {}; }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }
    Error failure() const { return Error{error_, logged_}; }

    // For a call whose failure the caller cannot act on (a release on the way out): the failure goes to standard
    // error instead of vanishing, and fails the test that caused it. A failure its layer logged already (every
    // failed control call of a dialog) is not logged twice.
    void logIfFailed() const {
        if (failed_ && !logged_)
            logFailure(error_);
    }

private:
    bool failed_ = false;
    bool logged_ = false;
    std::string error_;
};

} // namespace platform
