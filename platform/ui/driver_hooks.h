// Where the layer tells the scripted driver what it shows (implemented in scripted_driver.cpp).
#pragma once

#include "platform/ui/message_box.h"

#include <filesystem>
#include <optional>
#include <string>

class QColorDialog;
class QDialog;
class QFileDialog;
class QFontDialog;
class QMessageBox;
class QPrinter;

namespace platform::ui {
class Dialog;
class Menu;
class Window;

// The answer of a box that a button of it closed; the answer of closing it when none did.
int messageBoxAnswer(const QMessageBox& box, MessageButtons buttons);
// How many modal dialogs wait in Dialog::runModal now, ended or not (implemented in dialog.cpp).
int modalDialogsWaiting();
} // namespace platform::ui

namespace platform::ui::hooks {

// A dialog was shown (called from the event loop once it runs).
void dialogShown(Dialog& dialog);

// A message box is about to be shown (`box` is built, not yet shown); the driver's answer, or nothing when no
// driver serves it (none is active, outside a test: ScriptedDriver::serving).
std::optional<int> messageBoxShown(const std::string& text, const std::string& caption, MessageButtons buttons,
                                   MessageIcon icon, QMessageBox& box);

// A beep; true when the driver took it.
bool beepHeard();

// A popup menu is about to be tracked; the driver's choice (0: dismissed), or nothing when no driver is active.
std::optional<int> popupMenuShown(const Menu& menu);

// The print dialog `dialog` for `printer` is about to be shown (built, not yet shown): the driver's answer
// (true: print on `printer` as the driver left it), or nothing when no driver is active.
std::optional<bool> printDialogShown(QDialog& dialog, QPrinter& printer, const std::string& caption);

// A print preview of `pageCount` sheets is about to be shown: the driver's answer (true: print), or nothing.
std::optional<bool> previewShown(QDialog& preview, int pageCount, const std::string& caption);

// The file dialog `dialog` is about to be shown (built, not yet shown): the driver's answer (the chosen file, or
// nothing for Cancel), or nothing when no driver is active.
std::optional<std::optional<std::filesystem::path>> fileDialogShown(QFileDialog& dialog);

// The colour or font dialog `dialog` is about to be shown (built, not yet shown): the driver's answer (true: the
// colour or font the driver made current in it is chosen; false: Cancel), or nothing when no driver serves it.
std::optional<bool> colourDialogShown(QColorDialog& dialog);
std::optional<bool> fontDialogShown(QFontDialog& dialog);

// A frame or help window was shown (`name` names it for scripts, `detail` says what it shows, for the log).
void windowShown(Window& window, const std::string& name, const std::string& detail = {});

} // namespace platform::ui::hooks
