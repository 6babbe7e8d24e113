// Nested event loops, the wait cursor and the desktop geometry.
#include "platform/ui/event_loop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform::ui {

namespace {

// Holds the cursors made before the application existed, in creation order, until
// showWaitingCursors shows them.
std::vector<WaitCursor*>& waitingCursors() {
    static std::vector<WaitCursor*> cursors;
    return cursors;
}

} // namespace

WaitCursor::WaitCursor() {
    // Without an application object the override cursor cannot be set yet, so the cursor waits in
    // the queue.
    if (!QCoreApplication::instance()) {
        waitingCursors().push_back(this);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    shown_ = true;
}

WaitCursor::~WaitCursor() {
    if (shown_) {
        // Qt stacks override cursors, so each shown cursor pops exactly the one level it pushed.
        QApplication::restoreOverrideCursor();
        return;
    }
    auto& waiting = waitingCursors();
    // A cursor destroyed before it was ever shown only leaves the queue, with no unmatched
    // restore.
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}

void showWaitingCursors() {
    if (!QCoreApplication::instance())
        return;
    for (WaitCursor* cursor : waitingCursors()) {
        // Pushes one level per queued cursor, matching the single restore its destructor will do.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor->shown_ = true;
    }
    waitingCursors().clear();
}

void processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool waitUntil(const std::function<bool()>& done, int pollMilliseconds, int timeoutMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    // A poll interval of zero or less falls back to 50 ms.
    poll.setInterval(pollMilliseconds > 0 ? pollMilliseconds : 50);
    // The condition is asked once before any loop runs; if it already holds, no timer starts.
    bool finished = done();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            finished = true;
            loop.quit();
        } else if (timeoutMilliseconds > 0 && clock.elapsed() >= timeoutMilliseconds) {
            loop.quit();
        }
    });
    if (finished)
        return true;
    poll.start();
    loop.exec();
    return finished;
}

void sleepServingEvents(int milliseconds) {
    QEventLoop loop;
    // A negative time counts as 0; the loop still runs once and serves pending events until the
    // queued quit.
    QTimer::singleShot(milliseconds > 0 ? milliseconds : 0, &loop, &QEventLoop::quit);
    loop.exec();
}

Rect desktopRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0, 1024, 768};
    const QRect r = screen->availableGeometry();
    // Converts Qt's width to an exclusive right edge: left 0 and width 1920 give right 1920.
    // Without a screen the fallback is 1024 x 768.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace platform::ui
