// Loading user libraries with dlopen.
#include "platform/process/shared_library.h"

#include "platform/base/text_compare.h"

#include <dlfcn.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;
namespace {

// The candidates for a name: as written, stem.so, libstem.so.
std::vector<std::string> candidates(std::string_view name) {
    // "calc.dll" gives {"calc.dll", "calc.so", "libcalc.so"} and "Calc" gives {"Calc", "Calc.so",
    // "libCalc.so"}. A leading dot is not cut, so ".x" keeps ".x" as its stem.
    std::string stem(name);
    const size_t dot = stem.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        stem.resize(dot);
    std::vector<std::string> names = {std::string(name), stem + ".so", "lib" + stem + ".so"};
    // For "libcalc.so" the stem spelling equals the name, so it is dropped, leaving {"libcalc.so",
    // "liblibcalc.so"}.
    if (names[1] == names[0])
        names.erase(names.begin() + 1);
    return names;
}

// The regular file of that name in the directory, exactly or without regard to case.
std::optional<fs::path> findIn(const fs::path& directory, const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(directory / name, ec))
        return directory / name;
    // When several entries match without regard to case, the first one the directory iteration
    // yields is taken. Any error ends the scan as not found.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsNoCase(it->path().filename().string(), name) && fs::is_regular_file(it->path(), ec))
            return it->path();
    }
    return std::nullopt;
}

bool inside(const fs::path& file, const fs::path& directory) {
    // Only a direct child counts; a file in a subfolder of the directory is refused.
    const fs::path parent = file.parent_path();
    return parent == directory;
}

} // namespace

Result<fs::path> resolveLibrary(std::string_view name, const fs::path& directory) {
    if (name.empty())
        return Error{"No library name given"};
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos)
        return Error{"A library name must not hold a path: " + std::string(name)};
    std::error_code ec;
    // The directory is made canonical so that its comparison with the canonical file path is not
    // thrown off by links or "." parts.
    const fs::path home = fs::canonical(directory, ec);
    if (ec)
        return Error{"The library directory does not exist: " + directory.string()};
    for (const std::string& candidate : candidates(name)) {
        const std::optional<fs::path> found = findIn(home, candidate);
        if (!found)
            continue;
        // The canonical path follows links, so a link in the directory pointing elsewhere fails
        // the inside check and ends the search with an error.
        const fs::path real = fs::canonical(*found, ec);
        if (ec || !inside(real, home))
            return Error{"The library lies outside the library directory: " + found->string()};
        return real;
    }
    return Error{"No library " + std::string(name) + " in " + home.string()};
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        // The library held before is unloaded before this object takes over the other's handle,
        // and the other is left empty so that only one object closes it.
        if (handle_)
            ::dlclose(handle_);
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

SharedLibrary::~SharedLibrary() {
    if (handle_)
        ::dlclose(handle_);
}

Result<SharedLibrary> SharedLibrary::load(const fs::path& path) {
    // RTLD_NOW makes a library with an unresolvable symbol fail here rather than at a later call.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        // dlerror may return null, in which case a message naming the path is built instead.
        return Error{reason ? reason : "Cannot load " + path.string()};
    }
    return SharedLibrary(handle);
}

void* SharedLibrary::function(std::string_view name) const {
    if (!handle_ || name.empty())
        return nullptr;
    // The copy into std::string supplies the terminating null that dlsym needs.
    return ::dlsym(handle_, std::string(name).c_str());
}

} // namespace platform
