// Where a test saves the pictures it takes: the folder SUITE_CAPTURE_DIR names (made when missing), to keep them
// for looking at, else a temporary directory of the test's own that goes with the object.
#pragma once

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::testing {

// The environment variable that names the folder for pictures kept after the tests.
inline constexpr const char* kCaptureDirVariable = "SUITE_CAPTURE_DIR";

// A folder that cannot be made fails the test that asked for it; the pictures saved there then fail too.
class CaptureFolder {
public:
    CaptureFolder() {
        if (const char* kept = std::getenv(kCaptureDirVariable); kept && *kept) {
            path_ = kept;
            std::error_code ec;
            if (std::filesystem::create_directories(path_, ec); ec)
                ADD_FAILURE() << "capture folder " << path_ << ": " << ec.message();
            return;
        }
        own_.emplace();
        path_ = own_->path();
        if (path_.empty())
            ADD_FAILURE() << "cannot make a temporary capture folder";
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The driver script line that saves a picture of the open dialog as `name` in the folder.
    std::string captureLine(const std::string& name) const { return "capture " + (path_ / name).string() + "\n"; }

private:
    std::optional<TempDir> own_;
    std::filesystem::path path_;
};

} // namespace platform::testing
