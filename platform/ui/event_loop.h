// Waiting while the windows stay alive: the wait cursor, a nested event loop, the desktop's size.
#pragma once

#include "platform/ui/geometry.h"

#include <functional>

namespace platform::ui {

// Shows the wait cursor while it lives. Made before a program's window system exists, it is shown from the
// system's creation on (over the first window), as it would have been with the system made at start.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    friend void showWaitingCursors();
    bool shown_ = false;
};

// Shows the wait cursors made before the window system existed; the launcher calls it right after creating it.
void showWaitingCursors();

// Serves the pending events of the user interface once and returns.
void processPendingEvents();

// Serves events until `done` returns true, asking it every `pollMilliseconds` and after every event; returns
// false when `timeoutMilliseconds` (> 0) passed first. The process sleeps between the events (no spinning).
bool waitUntil(const std::function<bool()>& done, int pollMilliseconds = 50, int timeoutMilliseconds = 0);

// Sleeps `milliseconds` while serving events.
void sleepServingEvents(int milliseconds);

// The work area of the primary screen.
Rect desktopRect();

} // namespace platform::ui
