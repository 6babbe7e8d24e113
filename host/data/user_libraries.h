// Calling a function of a user library with the open form's values, and the libraries of KSDLL.ini.
#pragma once

#include "host/data/user_dll_calls.h"
#include "platform/process/shared_library.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The library directory of the open form's settings (`DllOrdner`), below the program directory when relative.
std::filesystem::path userLibraryDirectory();

// `CallUserDll`: hands the form over, loads the library from the library directory, calls the function with
// the parameter, unloads the library and reads the values back (refreshing the list variables). 1 on success;
// 0 after "Error Load DLL" or "Error Run Function DLL" (captioned ZERVOLAN), message 239 when the hand-over
// fails, or a message while a calculation program runs. After a failure the form keeps its values and the
// exchange is closed.
int CallUserDll(const DllAufruf& call);

// `CallUserDllSpec`: the same for a call text, its two messages without a caption.
int CallUserDllSpec(std::string_view callText);

// The user-library calls of this library, to install in the host.
class UserLibraryCalls final : public UserDllCalls {
public:
    int CallUserDll(const DllAufruf& call) override { return host::CallUserDll(call); }
    int CallUserDllSpec(std::string_view callText) override { return host::CallUserDllSpec(callText); }
};

// The libraries of KSDLL.ini, kept loaded while the object lives (the main window's lifetime).
inline constexpr const char* kDllListFile = "KSDLL.ini";
inline constexpr std::size_t kMaxListedLibraries = 18;

class LoadedLibraries {
public:
    // `LoadDllList`: loads every library named in `directory`'s KSDLL.ini (one name a line, "#" comments and
    // empty lines skipped) from the library directory; returns the number loaded. A missing file loads
    // nothing, silently; a library that cannot be loaded shows "Error Load DLL: %s" with its path. Only the
    // first kMaxListedLibraries are loaded; one message names those left out.
    int LoadDllList(const std::filesystem::path& directory);

    std::size_t count() const { return libraries_.size(); }

private:
    std::vector<platform::SharedLibrary> libraries_;
};

// `LoadUserDll`: loads one library from the library directory, else shows "Error Load DLL: %s" and gives a
// library that is not loaded.
platform::SharedLibrary LoadUserDll(std::string_view fileName);

} // namespace host
