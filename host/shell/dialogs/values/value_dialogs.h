// The value dialogs of the form view: D_EINGABE (a number), D_STRING_EINGABE (a text), D_LIST_EINGABE (a value of
// a list) and LIST_EINGABE (filling a list).
#pragma once

#include "host/shell/dialogs/values/value_entry.h"
#include "platform/ui/dialog.h"

namespace host {

// Message 219.
inline constexpr const char* kInputNotComplete = "Input is not complete!";

class ShellValueDialogs final : public ValueDialogs {
public:
    explicit ShellValueDialogs(const platform::ui::Window* owner = nullptr) : owner_(owner) {}

    // Labels in the form's language; the previous value with 10 significant digits, the limits with 5 ("-----"
    // for none). OK refuses an empty text or one that is no number (message 219) and, with the limit check on,
    // a value beyond the variable's limits (the limit's message); the dialog stays open then.
    int numeric(EingabeAustausch& entry) override;
    int listFill(EingabeAustausch& entry) override;
    // Every entry of the list can be edited, starting at `ListenIndex`; Enter goes to the next (after the last,
    // the first). OK checks the entries up to the highest one visited against the limits and stores them with
    // `Status` 2; `Wert` is then the value of the entry started with. 1 after OK, 0 on Cancel.
    int listChoice(EingabeAustausch& entry) override;
    // The text is cut to the variable's field width (255 without one); an empty text is refused; F1 switches
    // Greek letters on and off.
    int text(EingabeAustausch& entry) override;

private:
    const platform::ui::Window* owner_ = nullptr;
};

} // namespace host
