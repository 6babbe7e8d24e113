// Waiting while the windows stay alive: the wait cursor, a nested event loop, the desktop's size.
#pragma once

#include "platform/ui/geometry.h"

#include <functional>

namespace platform::ui {

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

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
