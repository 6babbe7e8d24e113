// The user's side of frame windows for the scripted driver, and the steps of a script's window sections.
#include "platform/ui/window_driver.h"

#include "platform/base/encoding.h"
#include "platform/base/numbers.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tab_bar.h"
#include "platform/ui/tree_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <climits>
#include <fstream>
#include <thread>
#include <vector>

namespace platform::ui {
namespace {

// The layer object that a child widget of `top` carries under `property`, when its id is `id`.
template <typename T>
T* findPiece(QWidget* top, const char* property, int id) {
    // The top widget is checked before its descendants. The first widget whose property holds a T
    // with the wanted id wins. The pointer is cast without checking its type, so each property
    // name must only ever hold that one class; TreeView's constructor sets "suiteTreeView".
    if (!top)
        return nullptr;
    std::vector<QWidget*> widgets{top};
    for (QWidget* w : top->findChildren<QWidget*>())
        widgets.push_back(w);
    for (QWidget* w : widgets) {
        const QVariant piece = w->property(property);
        if (!piece.isValid())
            continue;
        auto* found = static_cast<T*>(piece.value<void*>());
        if (found && found->id() == id)
            return found;
    }
    return nullptr;
}

// For example, missing("tree", 4) gives "the window has no tree 4".
std::string missing(const char* what, int id) {
    return std::string("the window has no ") + what + " " + std::to_string(id);
}

} // namespace

// Null when the window is not a FrameWindow. Every menu, toolbar, command and status step checks
// for that.
FrameWindow* WindowDriver::frame() { return dynamic_cast<FrameWindow*>(&window_); }

Status WindowDriver::chooseMenu(int id) {
    FrameWindow* f = frame();
    if (!f || !f->hasMenuBar())
        return Error{"chooseMenu: the window has no menu bar"};
    return f->menuBar().choose(id);
}

Status WindowDriver::pressToolButton(int id) {
    FrameWindow* f = frame();
    // The toolbar is found by the button's id. press() then reports a grey button or a hidden
    // toolbar.
    ToolBar* bar = f ? f->toolBarWithButton(id) : nullptr;
    if (!bar)
        return Error{"pressToolButton: " + missing("toolbar button", id)};
    return bar->press(id);
}

Status WindowDriver::pressKey(int virtualKey, int modifiers) {
    QWidget* top = window_.qtWidget();
    if (!top)
        return Error{"pressKey: the window is gone"};
    // An unknown virtual key fails before any event is sent.
    const int key = qtKeyOfVirtualKey(virtualKey);
    if (key == Qt::Key_unknown)
        return Error{"pressKey: no key for the virtual key " + std::to_string(virtualKey)};
    // The key goes to the focused widget, or to the window itself when nothing has focus. Press
    // and release are both delivered synchronously.
    QWidget* target = top->focusWidget() ? top->focusWidget() : top;
    QKeyEvent press(QEvent::KeyPress, key, qtModifiersOf(modifiers));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, qtModifiersOf(modifiers));
    QApplication::sendEvent(target, &release);
    return {};
}

TabBar* WindowDriver::tabBar(int id) { return findPiece<TabBar>(window_.qtWidget(), "suiteTabBar", id); }
TreeView* WindowDriver::treeView(int id) { return findPiece<TreeView>(window_.qtWidget(), "suiteTreeView", id); }
ScrollView* WindowDriver::scrollView(int id) {
    return findPiece<ScrollView>(window_.qtWidget(), "suiteScrollView", id);
}

Status WindowDriver::clickTab(int tabBarId, int index) {
    TabBar* bar = tabBar(tabBarId);
    if (!bar)
        return Error{"clickTab: " + missing("tab bar", tabBarId)};
    // A hidden tab bar is refused here; what click() checks for an index is left to TabBar.
    if (bar->qtWidget()->isHidden())
        return Error{"clickTab: tab bar " + std::to_string(tabBarId) + " is hidden"};
    return bar->click(index);
}

Status WindowDriver::rightClickTreeItem(int treeId, int item) {
    TreeView* tree = treeView(treeId);
    if (!tree)
        return Error{"rightClickTreeItem: " + missing("tree", treeId)};
    return tree->rightClick(item);
}

Status WindowDriver::doubleClickTreeItem(int treeId, int item) {
    TreeView* tree = treeView(treeId);
    if (!tree)
        return Error{"doubleClickTreeItem: " + missing("tree", treeId)};
    return tree->doubleClick(item);
}

Status WindowDriver::scroll(int viewId, Orientation bar, ScrollAction action, int trackPosition) {
    ScrollView* view = scrollView(viewId);
    if (!view)
        return Error{"scroll: " + missing("view", viewId)};
    // A maximum of 0 or less means the bar has no range to scroll, so that orientation is refused.
    if (view->scrollMaximum(bar) <= 0)
        return Error{"scroll: view " + std::to_string(viewId) + " has no scroll bar that way"};
    view->userScroll(bar, action, trackPosition);
    return {};
}

Status WindowDriver::clickView(int viewId, Point at) {
    ScrollView* view = scrollView(viewId);
    if (!view)
        return Error{"clickView: " + missing("view", viewId)};
    // Points are in viewport coordinates. Focus moves to the viewport before the press, as it
    // would on a real click.
    QWidget* target = static_cast<QAbstractScrollArea*>(view->qtWidget())->viewport();
    const QPointF local(at.x, at.y);
    const QPointF global = target->mapToGlobal(local);
    target->setFocus();
    // The buttons held are LeftButton during the press and NoButton after the release, matching
    // the mouse state after each event.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return {};
}

namespace {

Status sendViewMouse(ScrollView* view, int viewId, QEvent::Type type, Point at, Qt::MouseButton button,
                     Qt::MouseButtons held, int modifiers) {
    // Unlike clickView, this also refuses a disabled viewport. Focus moves only on a press, so
    // moves and releases leave it alone.
    if (!view)
        return Error{"view mouse: " + missing("view", viewId)};
    QWidget* target = static_cast<QAbstractScrollArea*>(view->qtWidget())->viewport();
    if (!target->isEnabled())
        return Error{"view mouse: the view is disabled"};
    const QPointF local(at.x, at.y);
    const QPointF global = target->mapToGlobal(local);
    if (type == QEvent::MouseButtonPress)
        target->setFocus();
    QMouseEvent event(type, local, global, button, held, qtModifiersOf(modifiers));
    QApplication::sendEvent(target, &event);
    return {};
}

} // namespace

Status WindowDriver::sendCommand(int id) {
    FrameWindow* f = frame();
    if (!f)
        return Error{"sendCommand: the window is no frame"};
    f->sendCommand(id);
    return {};
}

Status WindowDriver::pressView(int viewId, Point at, int modifiers) {
    // pressView, moveView and releaseView give a drag in steps. moveView holds the left button
    // only when leftDown is set.
    return sendViewMouse(scrollView(viewId), viewId, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                         modifiers);
}

Status WindowDriver::moveView(int viewId, Point at, bool leftDown, int modifiers) {
    return sendViewMouse(scrollView(viewId), viewId, QEvent::MouseMove, at, Qt::NoButton,
                         leftDown ? Qt::LeftButton : Qt::NoButton, modifiers);
}

Status WindowDriver::releaseView(int viewId, Point at, int modifiers) {
    return sendViewMouse(scrollView(viewId), viewId, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton,
                         modifiers);
}

Status WindowDriver::rightClickView(int viewId, Point at, int modifiers) {
    ScrollView* view = scrollView(viewId);
    // The release is sent only if the press went through, so a missing or disabled view gives one
    // error and no half click.
    if (Status pressed =
            sendViewMouse(view, viewId, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, modifiers);
        !pressed.ok())
        return pressed;
    return sendViewMouse(view, viewId, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, modifiers);
}

Status WindowDriver::typeText(std::string_view text) {
    QWidget* top = window_.qtWidget();
    if (!top)
        return Error{"typeText: the window is gone"};
    for (char byte : text) {
        // The focus widget is looked up again for every character, since a key may move focus.
        QWidget* target = top->focusWidget() ? top->focusWidget() : top;
        // Each Windows-1252 byte becomes one UTF-16 character, sent with Key_unknown so widgets
        // read it from the event's text.
        const QString character(QChar(static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(byte)))));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(target, &release);
    }
    return {};
}

Status WindowDriver::resize(int width, int height) {
    QWidget* top = window_.qtWidget();
    if (!top)
        return Error{"resize: the window is gone"};
    // Negative sizes become 0. Processing events afterwards lets the resize and any relayout
    // happen before the next step.
    top->resize(std::max(0, width), std::max(0, height));
    QApplication::processEvents();
    return {};
}

Result<std::string> WindowDriver::statusText(int pane) {
    FrameWindow* f = frame();
    if (!f)
        return Error{"statusText: the window is no frame window"};
    return f->statusBar().paneText(pane);
}

Result<QImage> WindowDriver::grab() const {
    QWidget* w = window_.qtWidget();
    if (!w)
        return Error{"capture: the window is gone"};
    return w->grab().toImage();
}

Status WindowDriver::dropFiles(const std::vector<std::filesystem::path>& files) {
    QWidget* top = window_.qtWidget();
    if (!top)
        return Error{"drop: the window is gone"};
    QMimeData data;
    QList<QUrl> urls;
    for (const std::filesystem::path& file : files)
        urls << QUrl::fromLocalFile(QFile::decodeName(file.string().c_str()));
    data.setUrls(urls);
    const QPoint at = top->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &enter);
    // A window that does not accept the drag-enter would never receive the drop, so the drop is
    // not sent.
    if (!enter.isAccepted())
        return Error{"drop: the window takes no dropped files"};
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &drop);
    return {};
}

Status WindowDriver::captureMenu(int position, const std::filesystem::path& pngFile) const {
    auto* f = dynamic_cast<FrameWindow*>(&window_);
    Menu* menu = f && f->hasMenuBar() ? f->menuBar().submenu(position) : nullptr;
    if (!menu)
        return Error{"menucapture: the menu bar has no submenu at " + std::to_string(position)};
    auto* popup = static_cast<QMenu*>(menu->qtWidget());
    auto* bar = static_cast<QMenuBar*>(f->menuBar().qtWidget());
    // The popup is placed under its entry in the menu bar. Events are processed so it is shown and
    // laid out before it is grabbed, and then it is hidden again.
    popup->popup(bar->mapToGlobal(bar->actionGeometry(popup->menuAction()).bottomLeft()));
    QApplication::processEvents();
    const QImage image = popup->grab().toImage();
    popup->hide();
    if (!image.save(QString::fromStdString(pngFile.string()), "PNG"))
        return Error{"menucapture: cannot write " + pngFile.string()};
    return {};
}

Status WindowDriver::capture(const std::filesystem::path& pngFile) const {
    auto image = grab();
    if (!image)
        return Error{image.error()};
    if (!image->save(QString::fromStdString(pngFile.string()), "PNG"))
        return Error{"capture: cannot write " + pngFile.string()};
    return {};
}

Status WindowDriver::close() {
    QWidget* w = window_.qtWidget();
    if (!w)
        return Error{"close: the window is gone"};
    w->close();
    return {};
}

namespace {

// Steps that let a test meet the scripts of two programs that run at once.
Status touchFile(const std::filesystem::path& file) {
    // Opening in append mode creates the file if it is missing and never truncates an existing
    // one.
    std::ofstream out(file, std::ios::app);
    if (!out)
        return Error{"touch: cannot write " + file.string()};
    return {};
}

Status waitForFile(const std::filesystem::path& file) {
    constexpr auto kLongest = std::chrono::seconds(60);
    const auto end = std::chrono::steady_clock::now() + kLongest;
    std::error_code ec;
    // The error_code form of exists does not throw. Between checks, events are processed for up to
    // 50 ms and the thread sleeps 20 ms, so the window stays live for up to 60 s.
    while (!std::filesystem::exists(file, ec)) {
        if (std::chrono::steady_clock::now() > end)
            return Error{"waitfile: " + file.string() + " did not appear within 60 s"};
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

} // namespace

Result<WindowStep> parseWindowStep(std::string_view word, std::string_view rest) {
    std::vector<int> numbers;
    std::string text(rest);
    size_t start = 0;
    // The rest is split at spaces and tabs; runs of blanks give empty pieces, which are skipped. A
    // piece that is not a number, or changes when narrowed to int, becomes INT_MIN. This keeps the
    // positions of the other numbers. Example: "2 out.png" gives [2, INT_MIN].
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        if (end > start) {
            auto n = parseNumber(text.substr(start, end - start));
            if (!n || *n != static_cast<int>(*n))
                numbers.push_back(INT_MIN);
            else
                numbers.push_back(static_cast<int>(*n));
        }
        start = end + 1;
    }
    auto needs = [&](size_t count) {
        // True when there are at least `count` pieces and the first one, or the first two when
        // `count` is 2 or more, are valid numbers.
        return numbers.size() >= count && numbers[0] != INT_MIN && (count < 2 || numbers[1] != INT_MIN);
    };
    const std::string w(word);
    if (w == "capture") {
        if (rest.empty())
            return Error{"capture needs a file name"};
        // The whole rest is the file name, blanks included.
        std::filesystem::path file(text);
        return WindowStep([file](WindowDriver& d) { return d.capture(file); });
    }
    if (w == "close")
        return WindowStep([](WindowDriver& d) { return d.close(); });
    if (w == "touch" || w == "waitfile") {
        if (rest.empty())
            return Error{w + " needs a file"};
        std::filesystem::path file(text);
        if (w == "touch")
            return WindowStep([file](WindowDriver&) { return touchFile(file); });
        return WindowStep([file](WindowDriver&) { return waitForFile(file); });
    }
    if (w == "drop") {
        if (rest.empty())
            return Error{"drop needs a file"};
        std::filesystem::path file(text);
        return WindowStep([file](WindowDriver& d) { return d.dropFiles({file}); });
    }
    if (w == "menucapture") {
        // The file name is everything after the first blank: "2 out.png" gives position 2 and file
        // "out.png".
        const size_t blank = text.find(' ');
        if (!needs(1) || blank == std::string::npos || blank + 1 >= text.size())
            return Error{"menucapture needs a submenu position and a file name"};
        const int position = numbers[0];
        std::filesystem::path file(text.substr(blank + 1));
        return WindowStep([position, file](WindowDriver& d) { return d.captureMenu(position, file); });
    }
    if (w == "menu" || w == "toolbutton" || w == "command") {
        if (!needs(1))
            return Error{w + " needs a command id"};
        const int id = numbers[0];
        if (w == "command")
            return WindowStep([id](WindowDriver& d) { return d.sendCommand(id); });
        if (w == "menu")
            return WindowStep([id](WindowDriver& d) { return d.chooseMenu(id); });
        return WindowStep([id](WindowDriver& d) { return d.pressToolButton(id); });
    }
    if (w == "key") {
        if (!needs(1))
            return Error{"key needs a virtual key"};
        const int vk = numbers[0];
        // The second number is optional KeyModifier bits; "key 65 2" presses A with Control.
        const int modifiers = numbers.size() > 1 && numbers[1] != INT_MIN ? numbers[1] : 0;
        return WindowStep([vk, modifiers](WindowDriver& d) { return d.pressKey(vk, modifiers); });
    }
    if (w == "type")
        return WindowStep([text](WindowDriver& d) { return d.typeText(utf8ToCp1252(text)); });
    if (w == "viewclick" || w == "resize") {
        // viewclick needs three valid numbers (view id, x, y). resize needs two (width, height).
        if (w == "viewclick" && !(needs(2) && numbers.size() >= 3 && numbers[2] != INT_MIN))
            return Error{"viewclick needs a view id and a point"};
        if (w == "resize" && !needs(2))
            return Error{"resize needs a width and a height"};
        if (w == "resize")
            return WindowStep([a = numbers[0], b = numbers[1]](WindowDriver& d) { return d.resize(a, b); });
        const int id = numbers[0];
        const Point at{numbers[1], numbers[2]};
        return WindowStep([id, at](WindowDriver& d) { return d.clickView(id, at); });
    }
    if (w == "viewpress" || w == "viewdrag" || w == "viewmove" || w == "viewrelease" || w == "viewrightclick") {
        if (!(needs(2) && numbers.size() >= 3 && numbers[2] != INT_MIN))
            return Error{w + " needs a view id and a point"};
        const int id = numbers[0];
        const Point at{numbers[1], numbers[2]};
        // An optional fourth number gives KeyModifier bits, for example "viewpress 5 10 20 1"
        // presses with Shift.
        const int modifiers = numbers.size() > 3 && numbers[3] != INT_MIN ? numbers[3] : 0;
        if (w == "viewpress")
            return WindowStep([=](WindowDriver& d) { return d.pressView(id, at, modifiers); });
        if (w == "viewdrag" || w == "viewmove") {
            const bool held = w == "viewdrag";
            return WindowStep([=](WindowDriver& d) { return d.moveView(id, at, held, modifiers); });
        }
        if (w == "viewrelease")
            return WindowStep([=](WindowDriver& d) { return d.releaseView(id, at, modifiers); });
        return WindowStep([=](WindowDriver& d) { return d.rightClickView(id, at, modifiers); });
    }
    if (w == "tab" || w == "rightclick" || w == "doubleclick") {
        if (!needs(2))
            return Error{w + " needs a control id and an index"};
        // The second number is a tab index for "tab" and an item handle for the two tree steps.
        const int id = numbers[0], index = numbers[1];
        if (w == "tab")
            return WindowStep([id, index](WindowDriver& d) { return d.clickTab(id, index); });
        if (w == "rightclick")
            return WindowStep([id, index](WindowDriver& d) { return d.rightClickTreeItem(id, index); });
        return WindowStep([id, index](WindowDriver& d) { return d.doubleClickTreeItem(id, index); });
    }
    return Error{"unknown command \"" + w + "\""};
}

} // namespace platform::ui
