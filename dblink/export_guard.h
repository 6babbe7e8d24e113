// Keeps C++ exceptions from crossing the library's C boundary.
#pragma once

#include "messages.h"

#include <new>

namespace dblink {

// Runs `body`; an allocation failure shows message 2, and any failure gives `onFailure`.
template <typename Result, typename Body>
Result guarded(Result onFailure, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        showStringMessage(Message::OutOfMemory);
    } catch (...) {
    }
    return onFailure;
}

} // namespace dblink
