// Environment variables set for the length of a scope.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::testing {

// Points an environment variable elsewhere and restores it when it ends.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironmentVariable() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// Points HOME at `folder` and ODBCINI at odbc.ini in it, and restores both when it ends.
class ScopedHome {
public:
    explicit ScopedHome(const std::filesystem::path& folder)
        : home_("HOME", folder.string()), odbcIni_("ODBCINI", (folder / "odbc.ini").string()) {}

private:
    ScopedEnvironmentVariable home_;
    ScopedEnvironmentVariable odbcIni_;
};

} // namespace platform::testing
