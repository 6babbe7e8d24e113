// Calls of user libraries from the form's event commands and DLL buttons: the call text taken apart, and an
// interface that the user-library calls fill.
#pragma once

#include "common/installable.h"

#include <string>
#include <string_view>

namespace host {

// `ExtractBetween`: copies the text between the first `open` and the first `close` after it into `out`;
// 1, or 0 when either is missing (`out` then unchanged).
int ExtractBetween(std::string_view text, std::string& out, char open, char close);

// `DllAufruf`: a call text "/<library>/ <<function>> \"<parameter>\"" taken apart (each part by its own
// delimiters, in any order; a part without its delimiters is empty).
class DllAufruf {
public:
    explicit DllAufruf(std::string_view callText);
    virtual ~DllAufruf() = default;

    std::string library;
    std::string function;
    std::string parameter;
};

class UserDllCalls {
public:
    virtual ~UserDllCalls() = default;

    // `CallUserDll`: calls the library function of a DLL button's call with the form's values; 1 when the call
    // was made and succeeded, 0 when it failed (after its message, captioned with the program's name).
    virtual int CallUserDll(const DllAufruf& call) = 0;

    // `CallUserDllSpec`: calls the library function that a DLL call text names with the form's values; 1 when
    // the call was made and succeeded, 0 when it failed (after its message).
    virtual int CallUserDllSpec(std::string_view callText) = 0;
};

} // namespace host

// Until the user-library calls are installed: a message that user libraries are not available here.
template <>
host::UserDllCalls& common::defaultImplementation<host::UserDllCalls>();
