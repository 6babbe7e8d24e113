// Nested event loops, the wait cursor and the desktop geometry.
#include "platform/ui/event_loop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

namespace platform::ui {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool waitUntil(const std::function<bool()>& done, int pollMilliseconds, int timeoutMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMilliseconds > 0 ? pollMilliseconds : 50);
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
    QTimer::singleShot(milliseconds > 0 ? milliseconds : 0, &loop, &QEventLoop::quit);
    loop.exec();
}

Rect desktopRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0, 1024, 768};
    const QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace platform::ui
