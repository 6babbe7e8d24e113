// Sending files with the desktop's mail composer (xdg-email), and waiting for a file that another program
// writes.
#pragma once

#include "platform/base/result.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform::mail {

// `BindMapi`: 0 when the desktop's mail composer (xdg-email on PATH) is there, else 2.
int BindMapi();

// A private folder for files to be mailed (created once per process, owner-only); they stay until the
// composer has read them, at the latest until removeMailFolder().
Result<std::filesystem::path> mailFolder();

// Removes the private folder with everything in it; the next mailFolder() makes a new one. Nothing when there
// is none.
void removeMailFolder();

enum class SendFault {
    NoMailProgram,   // no composer on PATH, or the composer found no mail program to hand the mail to
    ComposerFailed,  // the composer could not be started or ended with another failing exit code
};

struct SendFailure {
    SendFault fault;
    std::string detail; // the system's words or the exit code, for the message
};

// Opens the composer with `file` attached ("xdg-email --attach <file>" as an argument vector). The composer
// is not waited for; when it ends failing, `onFailure` is called from the event loop. A failure found at once
// (no composer, a composer that does not start) is returned and `onFailure` is not called.
std::optional<SendFailure> sendDocument(const std::filesystem::path& file,
                                        std::function<void(const SendFailure&)> onFailure);

enum class WaitEnd { Ready, Cancelled, TimedOut };

// Waits, serving the event loop and checking a few times a second, until `file` exists and can be opened for
// reading and writing, `cancelled` returns true or `limit` has passed.
WaitEnd waitForFile(const std::filesystem::path& file, const std::function<bool()>& cancelled,
                    std::chrono::milliseconds limit);

} // namespace platform::mail
