// The dialog core: life of a dialog, its window and the routing of Enter, Escape, the close box and painting.
#include "platform/ui/dialog_internal.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/ui/driver_hooks.h"
#include "platform/ui/launcher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace platform::ui {

// The close box becomes a Clicked IDCANCEL through the procedure's own command, so closing acts
// like pressing Cancel.
void DialogProcedure::close(Dialog& dialog) { dialog.sendCommand(IDCANCEL); }

// Only Clicked on IDCANCEL or IDOK is handled here. Cancel ends with 0, not IDCANCEL, and OK
// leaves ending to ok(); every other id or notification goes to other().
void OkCancelProcedure::command(Dialog& dialog, int id, Notification code) {
    if (code != Notification::Clicked)
        other(dialog, id, code);
    else if (id == IDCANCEL)
        dialog.end(0);
    else if (id == IDOK)
        ok(dialog);
    else
        other(dialog, id, code);
}

// The client origin is mapped to screen coordinates, and right and bottom are origin plus size.
// For example, origin (100,50) with size 200x80 gives {100,50,300,130}.
Rect clientRectOnScreen(const Window& window) {
    QWidget* widget = window.qtWidget();
    if (!widget)
        return {};
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + widget->width(), origin.y() + widget->height()};
}

namespace {

// The procedure for dialogs that have none: a click on OK or Cancel ends the dialog with that id
// as its result.
class EndingProcedure final : public DialogProcedure {
public:
    void command(Dialog& dialog, int id, Notification code) override {
        if ((id == IDOK || id == IDCANCEL) && code == Notification::Clicked)
            dialog.end(id);
    }
};

} // namespace

DialogProcedure& endingProcedure() {
    static EndingProcedure procedure;
    return procedure;
}

// Each '&' that has a following character is dropped and that character kept. So "&&" gives "&",
// "Save &As" gives "Save As", and a trailing '&' stays.
QString withoutMnemonics(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// A control in the symbol face converts both ways through the symbol-face mapping; any other
// control uses Windows-1252.
QString Control::toQt(std::string_view bytes) const {
    return symbolFace ? symbolFaceToQString(bytes) : cp1252ToQString(bytes);
}

std::string Control::fromQt(const QString& text) const {
    return symbolFace ? qStringToSymbolFace(text) : qStringToCp1252(text);
}

// A null procedure falls back to the shared endingProcedure, so notifications always have a
// receiver.
DialogProcedure& Dialog::Impl::proc() { return procedure ? *procedure : endingProcedure(); }

// Messages read like "setText: dialog NAME, control 12: no such control". Only failures of the
// program's own calls are logged here and marked logged; other callers get the error unlogged.
Error Dialog::Impl::failure(std::string_view operation, int id, std::string_view why, Caller caller) const {
    Error error{std::string(operation) + ": dialog " + templateName + ", control " + std::to_string(id) + ": " +
                std::string(why)};
    if (caller == Caller::Program) {
        logFailure(error.message);
        error.logged = true;
    }
    return error;
}

// A linear search in template order; if ids repeat, the first control with the id wins.
Control* Dialog::Impl::find(int id) const {
    for (const auto& c : controls)
        if (c->id == id)
            return c.get();
    return nullptr;
}

// An index out of range, negative ones included, gives nullptr.
Control* Dialog::Impl::at(int index) const {
    if (index < 0 || index >= static_cast<int>(controls.size()))
        return nullptr;
    return controls[static_cast<size_t>(index)].get();
}

// A dialog that is not open reports that before the id is looked up, since it has no controls
// then.
Result<Control*> Dialog::Impl::control(int id, std::string_view operation, Caller caller) const {
    if (!window)
        return failure(operation, id, "the dialog is not open", caller);
    Control* found = find(id);
    if (!found)
        return failure(operation, id, "no such control", caller);
    return found;
}

// Lookup failures pass through unchanged. The kind check runs only after the control has been
// found, against each kind in the list.
Result<Control*> Dialog::Impl::controlOf(int id, std::string_view operation, std::initializer_list<ControlKind> kinds,
                                         Caller caller) const {
    auto found = control(id, operation, caller);
    if (!found)
        return found;
    for (ControlKind kind : kinds)
        if ((*found)->kind == kind)
            return found;
    return failure(operation, id, "not a control of this kind", caller);
}

void Dialog::Impl::notify(int id, Notification code) { proc().command(*self, id, code); }

// The window pointer is cleared and the window detached before hiding, so events raised by hiding
// or deletion find no dialog. Controls are released in both branches. Immediate deletion is used
// where no handler of the window is running. Otherwise deleteLater defers it, so a handler still
// running on this window returns into a live object.
void Dialog::Impl::destroyWindow(Deletion deletion) {
    if (!window) {
        controls.clear();
        return;
    }
    DialogWindow* w = window;
    window = nullptr;
    w->detach();
    w->hide();
    controls.clear();
    if (deletion == Deletion::Immediate)
        delete w;
    else
        w->deleteLater();
}

DialogWindow::DialogWindow(Dialog::Impl& dialogImpl, QWidget* parent) : QDialog(parent), impl_(&dialogImpl) {}

// impl_ is cleared first, and the direct children are deleted before QWidget's own destructor
// would do it. Events the controls send while going therefore reach a whole window that is already
// detached.
DialogWindow::~DialogWindow() {
    // The controls go while this window is still whole, so that their last events find it (detached).
    impl_ = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void DialogWindow::detach() {
    impl_ = nullptr;
    // The controls' signals, the event filters and the owner-drawn helpers all reach the dialog through this
    // window: the filters and helpers find it detached, the signal connections are cut.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// The push button control that `widget` is, or nullptr.
static const Control* pushButtonOf(const Dialog::Impl& impl, const QWidget* widget) {
    // Only push-style buttons count. A focused check box or edit gives nullptr, so Enter goes to
    // the default button.
    for (const auto& c : impl.controls) {
        const bool push = c->kind == ControlKind::PushButton || c->kind == ControlKind::DefaultButton ||
                          c->kind == ControlKind::OwnerDrawButton;
        if (push && c->widget == widget)
            return c.get();
    }
    return nullptr;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!impl_) {
        event->ignore();
        return;
    }
    // Enter or Escape with Ctrl or Alt is left to QDialog; Shift still counts as plain.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // As on Windows: the focused push button, else the default button.
        const Control* focused = pushButtonOf(*impl_, focusWidget());
        // A focused push button that is disabled passes Enter on to the default button.
        const int id = focused && focused->widget->isEnabled() ? focused->id : impl_->defaultId;
        impl_->notify(id, Notification::Clicked);
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        impl_->notify(IDCANCEL, Notification::Clicked);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog ends only through end(); the close box asks the procedure.
    event->ignore();
    // A detached window ignores the close request and does nothing more.
    if (impl_)
        impl_->proc().close(*impl_->self);
}

// QDialog calls reject() for its own cancel requests. Instead of closing, the request becomes an
// IDCANCEL click for the procedure to handle.
void DialogWindow::reject() {
    if (impl_)
        impl_->notify(IDCANCEL, Notification::Clicked);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!impl_)
        return;
    // The procedure draws through the drawing layer into an image of the background, shown behind the controls.
    QImage image = canvas::makeCanvasImage(width(), height());
    // The image is filled with the window colour, so areas the procedure leaves untouched match
    // the plain background.
    image.fill(palette().color(QPalette::Window));
    {
        // The canvas lives in its own block, so it is destroyed before QPainter reads the image.
        canvas::ImageCanvas background(image);
        impl_->proc().paint(*impl_->self, background);
    }
    QPainter painter(this);
    // Only the exposed rectangle is copied, from the same place in the image.
    painter.drawImage(event->rect(), image, event->rect());
}

void DialogWindow::mousePressEvent(QMouseEvent* event) {
    if (impl_) {
        DialogMouse press;
        // Any other button reports as Left.
        press.button = event->button() == Qt::RightButton    ? DialogMouse::Button::Right
                       : event->button() == Qt::MiddleButton ? DialogMouse::Button::Middle
                                                             : DialogMouse::Button::Left;
        const Qt::KeyboardModifiers keys = event->modifiers();
        // The flags add up: Shift+Ctrl gives 3, and Ctrl+Alt gives 6.
        press.modifiers = (keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) |
                          (keys & Qt::AltModifier ? 4 : 0);
        // The pressed button is masked out of the held set, so a lone left click gives false.
        press.otherButtonsDown = (event->buttons() & ~event->button()) != Qt::NoButton;
        const QPoint at = event->position().toPoint();
        press.at = {at.x(), at.y()};
        impl_->proc().mouseDown(*impl_->self, press);
    }
    // The procedure sees the press before QDialog's own handling.
    QDialog::mousePressEvent(event);
}

// The template is looked up at each open, so it need not exist when the dialog is constructed.
Dialog::Dialog(std::string templateName, DialogProcedure* procedure, const TemplateRegistry* registry)
    : d(std::make_unique<Impl>()) {
    d->self = this;
    d->templateName = std::move(templateName);
    d->registry = registry;
    d->procedure = procedure;
}

// The template is copied into ownTemplate, which dialogTemplate prefers over any registry.
Dialog::Dialog(const DialogTemplate& tmpl, DialogProcedure* procedure) : d(std::make_unique<Impl>()) {
    d->self = this;
    d->templateName = tmpl.name;
    d->ownTemplate = tmpl;
    d->procedure = procedure;
}

// A modal dialog destroyed while its loop runs first stops the loop with IDCANCEL, then its window
// goes.
Dialog::~Dialog() {
    if (d->window && d->inExec)
        d->window->done(IDCANCEL);
    d->destroyWindow();
}

void Dialog::setProcedure(DialogProcedure* procedure) { d->procedure = procedure; }

// The dialog's own template wins. Otherwise the name is looked up at call time in the given
// registry, else in programTemplates().
Result<const DialogTemplate*> Dialog::dialogTemplate() const {
    if (d->ownTemplate)
        return &*d->ownTemplate;
    return (d->registry ? *d->registry : programTemplates()).find(d->templateName);
}

const std::string& Dialog::templateName() const { return d->templateName; }
// A dialog ended while its window still exists, such as a modal one before exec returns, counts as
// closed.
bool Dialog::isOpen() const { return d->window != nullptr && !d->ended; }
Dialog::Mode Dialog::mode() const { return d->mode; }
QWidget* Dialog::qtWidget() const { return d->window; }
int Dialog::lastColumn() const { return d->lastColumn; }

namespace {

// A dialog that cannot be opened is a fault of the program: logged here once, for every caller.
Error openFailure(const std::string& message) {
    logFailure(message);
    return Error{message, true};
}

} // namespace

// The steps run in order: result resets to IDCANCEL and ended clears, the window is built, the
// first focus is set, then init runs. init may end or destroy the dialog, so the window is watched
// through a QPointer. In either case the dialog is torn down before ever showing, and success is
// still returned.
Status Dialog::Impl::open(Mode how, const Window* owner) {
    if (window)
        return openFailure("dialog " + templateName + " is already open");
    ensureWindowSystem(); // a program that creates it on demand has none before its first window
    auto tmpl = self->dialogTemplate();
    if (!tmpl)
        return openFailure(tmpl.error());
    mode = how;
    result = IDCANCEL;
    ended = false;
    build(**tmpl, owner);
    QPointer<DialogWindow> built = window;
    if (Control* first = firstFocus())
        first->widget->setFocus(Qt::OtherFocusReason);
    proc().init(*self);
    if (ended || !built)
        destroyWindow(Deletion::Immediate); // ended during init: never shown
    return {};
}

namespace {
// The number of modal loops running now; nested runModal calls raise it further.
int modalWaits = 0;
} // namespace

int modalDialogsWaiting() { return modalWaits; }

// When init already closed the dialog, there is no window, and the result from end(), or IDCANCEL,
// comes back without anything being shown.
Result<int> Dialog::runModal(const Window* owner) {
    if (Status opened = d->open(Mode::Modal, owner); !opened)
        return opened.failure();
    QPointer<DialogWindow> window = d->window;
    if (!window)
        return d->result;
    // The window, not the dialog, is asked when the timer fires: the dialog may be gone by then.
    QTimer::singleShot(0, window, [window] {
        Dialog::Impl* impl = window ? window->dialog() : nullptr;
        if (impl && !impl->ended)
            hooks::dialogShown(*impl->self);
    });
    // inExec tells end(), destroy() and the destructor that the running loop must be stopped with
    // done() rather than the window deleted under it.
    d->inExec = true;
    ++modalWaits;
    window->exec();
    --modalWaits;
    d->inExec = false;
    // The window's event loop has returned, so none of its handlers runs: it goes at once, before a next
    // dialog or message box could see it.
    if (d->window == window)
        d->destroyWindow(Impl::Deletion::Immediate);
    return d->result;
}

// Opens as runModal does but does not wait. The driver hook is queued to run after the window is
// shown.
Status Dialog::createModeless(const Window* owner) {
    if (Status opened = d->open(Mode::Modeless, owner); !opened)
        return opened;
    QPointer<DialogWindow> window = d->window;
    if (!window)
        return {};
    window->show();
    QTimer::singleShot(0, window, [window] {
        if (Dialog::Impl* impl = window ? window->dialog() : nullptr)
            hooks::dialogShown(*impl->self);
    });
    return {};
}

// result and ended are recorded first, so end() on a closed dialog still sets what runModal
// returns. Inside exec, done() stops the loop and runModal removes the window. A modeless dialog
// is destroyed at once. A modal dialog ended during init is removed by open(), which sees ended.
void Dialog::end(int result) {
    d->result = result;
    d->ended = true;
    if (!d->window)
        return;
    if (d->mode == Mode::Modal && d->inExec) {
        d->window->done(result);
        return;
    }
    if (d->mode == Mode::Modeless)
        d->destroyWindow();
}

// Inside a modal loop, the window is only asked to stop. The result stays as it was (IDCANCEL
// unless end() set it), and runModal removes the window.
void Dialog::destroy() {
    if (d->window && d->inExec) {
        d->ended = true;
        d->window->done(d->result);
        return;
    }
    d->destroyWindow();
}

void Dialog::sendCommand(int id, Notification code) { d->notify(id, code); }

Status Dialog::setCaption(std::string_view text) {
    // These window calls return their errors without logging them.
    if (!d->window)
        return Error{"setCaption: dialog " + d->templateName + " is not open"};
    d->window->setWindowTitle(cp1252ToQString(text));
    return {};
}

std::string Dialog::caption() const { return d->window ? qStringToCp1252(d->window->windowTitle()) : std::string(); }

Rect Dialog::windowRect() const {
    if (!d->window)
        return {};
    // The frame geometry includes the window manager's frame once it is known.
    const QRect r = d->window->frameGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect Dialog::clientRect() const {
    if (!d->window)
        return {};
    return {0, 0, d->window->width(), d->window->height()};
}

Status Dialog::moveTo(int left, int top) {
    if (!d->window)
        return Error{"moveTo: dialog " + d->templateName + " is not open"};
    d->window->move(left, top);
    return {};
}

Status Dialog::setWindowRect(const Rect& rect) {
    if (!d->window)
        return Error{"setWindowRect: dialog " + d->templateName + " is not open"};
    // The frame is the window manager's; the rectangle sizes the client area.
    d->window->setFixedSize(rect.width(), rect.height());
    // move() places the frame's top-left corner, while the size set above is the client's.
    // setFixedSize also keeps the user from resizing the window.
    d->window->move(rect.left, rect.top);
    return {};
}

Status Dialog::setTopmost(bool topmost) {
    if (!d->window)
        return Error{"setTopmost: dialog " + d->templateName + " is not open"};
    const bool visible = d->window->isVisible();
    // Changing a window flag on a visible widget hides it, so it is shown again only if it was
    // visible before.
    d->window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (visible)
        d->window->show();
    return {};
}

bool Dialog::isTopmost() const {
    return d->window && d->window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

Status Dialog::bringToTop() {
    if (!d->window)
        return Error{"bringToTop: dialog " + d->templateName + " is not open"};
    d->window->raise();
    // The window manager decides whether the activation request takes effect.
    d->window->activateWindow();
    return {};
}

Status Dialog::invalidate() {
    if (!d->window)
        return Error{"invalidate: dialog " + d->templateName + " is not open"};
    // Schedules a paint event, which asks the procedure's paint again.
    d->window->update();
    return {};
}

} // namespace platform::ui
