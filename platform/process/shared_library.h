// Loading a user library into the running process and finding its functions.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string_view>

namespace platform {

// The library file in `directory` that `name` stands for ("calc.dll", "Calc", "libcalc.so"): the name as
// written, then as stem.so, then as libstem.so, each first exactly and then without regard to case. A name
// with a path separator or "..", or one that leads (through a link) outside the directory, is refused.
// Fails with the reason when nothing fits.
Result<std::filesystem::path> resolveLibrary(std::string_view name, const std::filesystem::path& directory);

// A library loaded with its symbols resolved at once and kept to itself; unloaded when the object ends.
class SharedLibrary {
public:
    SharedLibrary() = default;
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    // Loads the library at the absolute path; fails with the loader's reason.
    static Result<SharedLibrary> load(const std::filesystem::path& path);

    bool isLoaded() const { return handle_ != nullptr; }
    // The exported function of that name, or null (also for an empty name).
    void* function(std::string_view name) const;

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* handle_ = nullptr;
};

} // namespace platform
