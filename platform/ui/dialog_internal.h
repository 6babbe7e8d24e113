// Inside the dialog core: the window class, the controls of an open dialog and the shared helpers of its files.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/template_registry.h"

#include <QDialog>
#include <QPointer>

#include <map>
#include <optional>

namespace platform::ui {

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::uint32_t style = 0;
    QWidget* widget = nullptr;
    std::string text;        // statics, buttons and group boxes: the text as set (mnemonic marks included)
    bool symbolFace = false; // texts convert through the symbol face
    int limit = 0;           // edits: bytes, 0 = none
    bool shown = true;
    int radioGroup = -1;     // radio buttons: index of their group in template order
    bool typedIntoCombo = false;
    int horizontalExtent = 0;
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
    std::map<int, Control> controls;
    std::vector<int> order; // control ids in template order
    Mode mode = Mode::Modal;
    int result = IDCANCEL;
    bool ended = false;
    bool inExec = false;
    int defaultId = IDOK;
    int lastColumn = -1;

    DialogProcedure& proc();
    Result<Control*> control(int id, std::string_view operation) const;
    Result<Control*> controlOf(int id, std::string_view operation, std::initializer_list<ControlKind> kinds) const;
    Error failure(std::string_view operation, int id, std::string_view why) const;

    // Builds the window from the template and runs init; the window is gone again when init ended the dialog.
    Status open(Mode how, const Window* owner);
    // Builds the window and its controls from `tmpl` (dialog_build.cpp).
    void build(const DialogTemplate& tmpl, const Window* owner);
    void destroyWindow();
    void notify(int id, Notification code);
    void runFilters(Control& control, QObject* target, QEvent* event, bool& consumed);
};

// The Qt window of a dialog: Enter, Escape, the close box and painting go to the dialog procedure.
class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog::Impl& impl, QWidget* parent);
    Dialog::Impl& impl;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;
};

// The procedure that serves a dialog shown without one: OK and Cancel end it.
DialogProcedure& endingProcedure();

// Windows-style mnemonic marks removed ("&&" keeps one '&').
QString withoutMnemonics(const QString& text);

} // namespace platform::ui
