// Inside the dialog core: the window class, the controls of an open dialog and the shared helpers of its files.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/template_registry.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {

struct Control {
    int id = 0;
    int index = 0; // position in the template
    ControlKind kind = ControlKind::Static;
    std::uint32_t style = 0;
    QWidget* widget = nullptr;
    std::string text;        // statics, buttons and group boxes: the text as set (mnemonic marks included)
    bool symbolFace = false; // texts convert through the symbol face
    int limit = 0;           // edits: bytes, 0 = none
    bool shown = true;
    int radioGroup = -1; // radio buttons: index of their group in template order
    bool typedIntoCombo = false;
    int horizontalExtent = 0;
    int templateHeight = 0; // list boxes: pixels the template gives, before the height is cut to whole lines
    std::vector<KeyFilter> filters;

    QString toQt(std::string_view bytes) const;
    std::string fromQt(const QString& text) const;
};

class DialogWindow;

struct Dialog::Impl {
    Dialog* self = nullptr;
    std::string templateName;
    const TemplateRegistry* registry = nullptr;
    std::optional<DialogTemplate> ownTemplate;
    DialogProcedure* procedure = nullptr;
    QPointer<DialogWindow> window;
    // Every control of the open dialog in template order, also the many without an id (-1).
    std::vector<std::unique_ptr<Control>> controls;
    Mode mode = Mode::Modal;
    int result = IDCANCEL;
    bool ended = false;
    bool inExec = false;
    int defaultId = IDOK;
    int lastColumn = -1;
    QPointer<QWidget> hoveredWidget; // the control the scripted driver last moved the pointer onto

    DialogProcedure& proc();
    // Who made a call that failed: a failed call of the program is logged (platform::logFailure) so that no caller
    // can lose it; the scripted driver's calls are a test's own, which checks their results itself.
    enum class Caller { Program, Driver };
    Result<Control*> control(int id, std::string_view operation, Caller caller = Caller::Program) const;
    Result<Control*> controlOf(int id, std::string_view operation, std::initializer_list<ControlKind> kinds,
                               Caller caller = Caller::Program) const;
    Error failure(std::string_view operation, int id, std::string_view why, Caller caller = Caller::Program) const;
    // The first control with `id` in template order, or nullptr.
    Control* find(int id) const;
    // The control at `index` in template order, or nullptr once the window is gone.
    Control* at(int index) const;
    // The control that takes the first focus: the first one that takes focus and is not a read-only edit.
    Control* firstFocus() const;
    // The radio buttons of `group` in template order.
    std::vector<Control*> radioGroupMembers(int group) const;
    // Radio groups are one tab stop: the checked button of `group` that takes focus, else the first that does.
    Control* radioTabStop(int group) const;
    // Labels with a mnemonic ("&Name") move the focus to the next control that takes input, as on Windows.
    void setMnemonicBuddies();
    // Cuts a list box to whole lines of its font, as list boxes without "no integral height" are.
    void fitListBoxHeight(Control& control);

    // Builds the window from the template and runs init; the window is gone again when init ended the dialog.
    Status open(Mode how, const Window* owner);
    // Builds the window and its controls from `tmpl` (dialog_build.cpp).
    void build(const DialogTemplate& tmpl, const Window* owner);
    // Closes the window and forgets the controls. Immediate deletion only where no handler of the window is
    // running (after its event loop returned, after init); a window closed from its own handlers goes later.
    enum class Deletion { Deferred, Immediate };
    void destroyWindow(Deletion deletion = Deletion::Deferred);
    void notify(int id, Notification code);
    void runFilters(Control& control, QObject* target, QEvent* event, bool& consumed);
};

// The Qt window of a dialog: Enter, Escape, the close box and painting go to the dialog procedure.
// A closed window may outlive its dialog until the event loop deletes it; detach() cuts every way from the
// window and its controls back to the dialog, so that nothing reads the dialog after it is gone.
class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog::Impl& impl, QWidget* parent);
    ~DialogWindow() override;
    // The dialog of this window, or nullptr once detached.
    Dialog::Impl* dialog() const { return impl_; }
    void detach();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void reject() override;

private:
    Dialog::Impl* impl_;
};

// The procedure that serves a dialog shown without one: OK and Cancel end it.
DialogProcedure& endingProcedure();

// Windows-style mnemonic marks removed ("&&" keeps one '&').
QString withoutMnemonics(const QString& text);

// Whether a control takes the focus by Tab (enabled, shown, of a kind that takes input).
bool takesFocus(const Control& control);

} // namespace platform::ui
