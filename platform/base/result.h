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
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }

    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

// Result of an operation that has no value on success.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : failed_(true), error_(std::move(error.message)) {}

    static Status success() { return {}; }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

    // For a call whose failure the caller cannot act on (a control its template lacks, a release on the way
    // out): the failure goes to standard error instead of vanishing, and fails the test that caused it.
    void logIfFailed() const {
        if (failed_)
            logFailure(error_);
    }

private:
    bool failed_ = false;
    std::string error_;
};

} // namespace platform
