// Sending files with the desktop's mail composer (xdg-email), and waiting for a file that another program
// writes.
#pragma once

#include "platform/base/result.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace platform::mail {

// `BindMapi`: 0 when the desktop's mail composer (xdg-email on PATH) is there, else 2.
int BindMapi();

// A private folder for files to be mailed (created once per process, owner-only); they stay until the
// composer has read them.
Result<std::filesystem::path> mailFolder();

// Opens the composer with `file` attached ("xdg-email --attach <file>" as an argument vector). The composer
// is not waited for; when it ends with a failing exit code, `onFailure` gets a text that says so (it is
// called from the event loop). Fails at once when it cannot be started.
Status sendDocument(const std::filesystem::path& file, std::function<void(const std::string&)> onFailure);

enum class WaitEnd { Ready, Cancelled, TimedOut };

// Waits, serving the event loop and checking a few times a second, until `file` exists and can be opened for
// reading and writing, `cancelled` returns true or `limit` has passed.
WaitEnd waitForFile(const std::filesystem::path& file, const std::function<bool()>& cancelled,
                    std::chrono::milliseconds limit);

} // namespace platform::mail
