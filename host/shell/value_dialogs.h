// The value dialogs of the form view: D_EINGABE (a number), D_STRING_EINGABE (a text), D_LIST_EINGABE (a value of
// a list) and LIST_EINGABE (filling a list).
#pragma once

#include "host/shell/value_entry.h"
#include "platform/ui/dialog.h"

namespace host {

// Control ids of the value dialogs besides OK and Cancel.
namespace value_control {
inline constexpr int kPrompt = 1100;
inline constexpr int kText = 1101;
inline constexpr int kPrevious = 1102;
inline constexpr int kLimits = 1103;
inline constexpr int kHelp = 1104;
inline constexpr int kNoInput = 1105;
inline constexpr int kList = 1106;
inline constexpr int kStart = 1110;
inline constexpr int kStep = 1111;
inline constexpr int kFrom = 1112;
inline constexpr int kTo = 1113;
} // namespace value_control

// Message 219.
inline constexpr const char* kInputNotComplete = "Input is not complete!";

class ShellValueDialogs final : public ValueDialogs {
public:
    explicit ShellValueDialogs(const platform::ui::Window* owner = nullptr) : owner_(owner) {}
    void setOwner(const platform::ui::Window* owner) { owner_ = owner; }

    // OK refuses an empty text or one that is no number (message 219) and, with the limit check on, a value
    // beyond the variable's limits (the limit's message); the dialog stays open then.
    int numeric(EingabeAustausch& entry) override;
    int listFill(EingabeAustausch& entry) override;
    int listChoice(EingabeAustausch& entry) override;
    // The text is cut to 255 bytes; F1 switches Greek letters on and off.
    int text(EingabeAustausch& entry) override;

private:
    const platform::ui::Window* owner_ = nullptr;
};

} // namespace host
