// Frame windows on QMainWindow: command routing, the accelerator table and the close box.
#include "platform/ui/frame_window.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/ui/driver_hooks.h"
#include "platform/ui/virtual_keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace platform::ui {
namespace {

// The local files a drag carries.
std::vector<std::string> droppedFiles(const QMimeData* data) {
    // Only URLs that name local files are kept; QFile::encodeName turns each path into the file
    // system's 8-bit encoding, which is the form the drop handler receives.
    std::vector<std::string> paths;
    if (!data)
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return paths;
}

// Sees the keys of the frame's own widgets before they do, as the message loop's accelerator translation did.
// A key typed in a dialog, modal or not, belongs to that dialog, and while a modal dialog or message box is open
// the frame's table acts on no key.
class AcceleratorFilter : public QObject {
public:
    // The filter sits on the whole application, not on the frame, so keys aimed at any child
    // widget or floating toolbar pass here first; the destructor removes it, so no key reaches a
    // frame that is gone.
    explicit AcceleratorFilter(FrameWindow& frame) : frame_(frame) { qApp->installEventFilter(this); }
    ~AcceleratorFilter() override { qApp->removeEventFilter(this); }

protected:
    // Returning true consumes the key, so the focused widget never sees it; false lets it through.
    // Only key presses on widgets whose top-level window belongs to the frame are considered.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !target->isWidgetType())
            return false;
        if (!isFramePart(static_cast<QWidget*>(target)->window()))
            return false;
        // Either a Qt modal widget or a dialog counted by modalDialogsWaiting() is enough to leave
        // the key to the widget.
        if (QApplication::activeModalWidget() || modalDialogsWaiting() > 0)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A Qt key with no virtual-key code maps to 0 and goes on to the widget, so the default
        // entry key 0 never matches.
        const int vk = virtualKeyOfQtKey(key->key());
        return vk != 0 && frame_.translateAccelerator(vk, modifiersOf(key->modifiers()));
    }

private:
    // The frame itself, or one of its toolbars floating as a palette.
    bool isFramePart(const QWidget* top) const {
        // window_ is a QPointer and reads null once Qt has destroyed the main window; the filter
        // then ignores every key.
        const QWidget* frameWidget = frame_.qtWidget();
        if (!frameWidget)
            return false;
        // A floating QToolBar is a top-level window of its own whose parentWidget is still the
        // main window, and that is how a palette is told apart from unrelated windows.
        return top == frameWidget || (qobject_cast<const QToolBar*>(top) && top->parentWidget() == frameWidget);
    }

private:
    FrameWindow& frame_;
};

} // namespace

// Forwards the window's close and drag-and-drop events to the frame's handlers; it holds a
// reference to its FrameWindow, whose destructor deletes it.
class FrameWindow::QtWindow : public QMainWindow {
public:
    explicit QtWindow(FrameWindow& frame) : frame_(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // A close handler that returns false vetoes the close and the window stays open; without a
        // handler every close is accepted.
        if (frame_.closeHandler_ && !frame_.closeHandler_()) {
            event->ignore();
            return;
        }
        event->accept();
        // closed_ is set only while runUntilClosed waits, where it quits the nested event loop.
        if (frame_.closed_)
            frame_.closed_();
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        // An unaccepted drag-enter means Qt never delivers the drop, so a drag without local
        // files, or a frame without a drop handler, is refused here.
        if (frame_.dropHandler_ && !droppedFiles(event->mimeData()).empty())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        const std::vector<std::string> paths = droppedFiles(event->mimeData());
        if (!frame_.dropHandler_ || paths.empty())
            return;
        event->acceptProposedAction();
        frame_.dropHandler_(paths);
    }

private:
    FrameWindow& frame_;
};

// The main window exists from construction on, so window_ stays non-null unless Qt destroys the
// window first; its object name is the driver name.
FrameWindow::FrameWindow(std::string name) : name_(std::move(name)), window_(new QtWindow(*this)) {
    window_->setObjectName(QString::fromStdString(name_));
}

FrameWindow::~FrameWindow() {
    // The filter goes first, so no key reaches translateAccelerator while the members it reads are
    // being torn down.
    acceleratorFilter_.reset();
    // The client is detached before the main window is deleted, because Qt deletes a central
    // widget with its parent.
    if (client_ && window_ && window_->centralWidget() == client_) {
        // The client belongs to the program; the frame only shows it.
        window_->takeCentralWidget();
        client_->setParent(nullptr);
    }
    // The toolbars, status bar and menu bar wrap widgets of the main window and are released
    // before it is deleted.
    toolBars_.clear();
    statusBar_.reset();
    menuBar_.reset();
    // When Qt has already destroyed the window, data() is null and the delete does nothing.
    delete window_.data();
}

QWidget* FrameWindow::qtWidget() const { return window_; }

void FrameWindow::setDropHandler(std::function<void(const std::vector<std::string>& paths)> handler) {
    dropHandler_ = std::move(handler);
    // Drops are accepted exactly while a handler is set; an empty function turns them off again.
    window_->setAcceptDrops(dropHandler_ != nullptr);
}

void FrameWindow::setCaption(std::string_view text) { window_->setWindowTitle(cp1252ToQString(text)); }
std::string FrameWindow::caption() const { return qStringToCp1252(window_->windowTitle()); }
void FrameWindow::setIcon(const QImage& image) { window_->setWindowIcon(QIcon(QPixmap::fromImage(image))); }

Menu& FrameWindow::menuBar() {
    if (!menuBar_) {
        // setNativeMenuBar(false) keeps the bar inside the window as an ordinary widget of the
        // frame.
        menuBar_ = std::make_unique<Menu>(Menu::Kind::Bar);
        auto* bar = static_cast<QMenuBar*>(menuBar_->qtWidget());
        bar->setNativeMenuBar(false);
        window_->setMenuBar(bar);
        // Menu items reach the command handler through sendCommand, the same path as toolbar
        // buttons and accelerators.
        menuBar_->setCommandHandler([this](int id) { sendCommand(id); });
    }
    return *menuBar_;
}

void FrameWindow::setAccelerators(std::vector<Accelerator> table) {
    accelerators_ = std::move(table);
    // The filter is installed with the first table and kept; a later empty table matches nothing,
    // so every key passes.
    if (!acceleratorFilter_)
        acceleratorFilter_ = std::make_unique<AcceleratorFilter>(*this);
}

bool FrameWindow::translateAccelerator(int virtualKey, int modifiers) {
    for (const Accelerator& entry : accelerators_) {
        // An entry matches only the same key with exactly the same modifiers, and the first match
        // in table order decides. Example: {'N', Control, 57600}: Ctrl+N sends 57600, while
        // Ctrl+Shift+N and plain N return false.
        if (entry.virtualKey != virtualKey || entry.modifiers != modifiers)
            continue;
        // An item the menu would refuse, grey itself or in a grey submenu, is refused here too.
        if (menuBar_ && menuBar_->hasItem(entry.command) && !menuBar_->canChoose(entry.command))
            return true;
        // A command with no menu item is sent without a grey check; both this path and the refused
        // one return true, so the key never reaches the widget.
        sendCommand(entry.command);
        return true;
    }
    return false;
}

ToolBar& FrameWindow::addToolBar(int id, const ToolBarOptions& options) {
    // Toolbars are parented to the main window and kept in creation order; ids are not checked for
    // duplicates, and toolBar(id) returns the first match.
    toolBars_.push_back(std::make_unique<ToolBar>(id, options, window_));
    toolBars_.back()->setCommandHandler([this](int command) { sendCommand(command); });
    return *toolBars_.back();
}

ToolBar* FrameWindow::toolBar(int id) {
    for (auto& bar : toolBars_)
        if (bar->id() == id)
            return bar.get();
    return nullptr;
}

ToolBar* FrameWindow::toolBarWithButton(int commandId) {
    for (auto& bar : toolBars_)
        if (bar->hasButton(commandId))
            return bar.get();
    return nullptr;
}

StatusBar& FrameWindow::statusBar() {
    // QMainWindow::statusBar() makes the window's status bar on its first call; the wrapper is
    // made once around it.
    if (!statusBar_)
        statusBar_ = std::make_unique<StatusBar>(window_->statusBar());
    return *statusBar_;
}

void FrameWindow::setClient(Window& client) {
    // The old client is taken back first, because setCentralWidget deletes a central widget that
    // it replaces.
    if (client_ && window_->centralWidget() == client_) {
        window_->takeCentralWidget();
        client_->setParent(nullptr);
    }
    client_ = client.qtWidget();
    window_->setCentralWidget(client_);
}

void FrameWindow::sendCommand(int id) {
    // With no command handler set, a command is dropped.
    if (handler_)
        handler_(id);
}

void FrameWindow::show(ShowState state) {
    // The driver hook fires only on the change from hidden to shown, so repeated show calls are
    // reported once.
    const bool wasVisible = window_->isVisible();
    if (state == ShowState::Maximized)
        window_->showMaximized();
    else
        window_->show();
    if (!wasVisible)
        hooks::windowShown(*this, name_, isMaximized() ? "maximized" : "");
}

bool FrameWindow::isMaximized() const { return window_ && window_->isMaximized(); }

void FrameWindow::runUntilClosed() {
    QEventLoop loop;
    // closed_ captures the local loop by reference and is cleared before returning, so a later
    // close cannot reach a loop that no longer exists.
    closed_ = [&loop] { loop.quit(); };
    show();
    // If show left the window hidden, the loop is not entered, since no close would ever quit it.
    if (window_->isVisible())
        loop.exec();
    closed_ = nullptr;
}

void FrameWindow::runModal(const Window* owner) {
    // With Qt::Window the frame stays a top-level window while being owned by the owner's
    // top-level window; a null owner, or one without a widget, leaves the parent as it was.
    if (QWidget* ownerWidget = owner ? owner->qtWidget() : nullptr)
        window_->setParent(ownerWidget->window(), Qt::Window);
    window_->setWindowModality(Qt::ApplicationModal);
    runUntilClosed();
}

// QWidget::close sends a close event, so the close handler decides here too; false means it was
// vetoed.
bool FrameWindow::close() { return window_->close(); }
bool FrameWindow::isVisible() const { return window_ && window_->isVisible(); }
void FrameWindow::resize(int width, int height) { window_->resize(width, height); }

Rect FrameWindow::clientRect() const {
    // The rectangle is the central widget's size in its own coordinates; without a client it is
    // empty.
    QWidget* area = window_->centralWidget();
    if (!area)
        return {};
    return {0, 0, area->width(), area->height()};
}

} // namespace platform::ui
