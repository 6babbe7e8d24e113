// Where the layer tells the scripted driver what it shows (implemented in scripted_driver.cpp).
#pragma once

#include "platform/ui/message_box.h"

#include <optional>
#include <string>

class QMessageBox;

namespace platform::ui {
class Dialog;

// The answer of a box that a button of it closed; the answer of closing it when none did.
int messageBoxAnswer(const QMessageBox& box, MessageButtons buttons);
}

namespace platform::ui::hooks {

// A dialog was shown (called from the event loop once it runs).
void dialogShown(Dialog& dialog);

// A message box is about to be shown (`box` is built, not yet shown); the driver's answer, or nothing when no
// driver is active.
std::optional<int> messageBoxShown(const std::string& text, const std::string& caption, MessageButtons buttons,
                                   MessageIcon icon, QMessageBox& box);

// A beep; true when the driver took it.
bool beepHeard();

} // namespace platform::ui::hooks
