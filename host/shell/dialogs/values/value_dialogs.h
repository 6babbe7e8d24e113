// The value dialogs of the form view: D_EINGABE (a number), D_STRING_EINGABE (a text), D_LIST_EINGABE (a value of
// a list) and LIST_EINGABE (filling a list).
#pragma once

#include "host/shell/dialogs/values/value_entry.h"
#include "platform/ui/dialog.h"

namespace host {

// Control ids of the value dialogs besides OK and Cancel.
namespace value_control {
// The numbers scripts and other programs' tests already use stay as they are.
inline constexpr int kPrompt = 1100;
inline constexpr int kText = 1101;
inline constexpr int kPrevious = 1102;
inline constexpr int kHelp = 1104;
inline constexpr int kNoInput = 1105;
inline constexpr int kList = 1106;
inline constexpr int kPreviousLabel = 1107;
inline constexpr int kMinimumLabel = 1108;
inline constexpr int kMaximumLabel = 1109;
inline constexpr int kStart = 1110;
inline constexpr int kStep = 1111;
inline constexpr int kFrom = 1112;
inline constexpr int kTo = 1113;
inline constexpr int kMinimum = 1114;
inline constexpr int kMaximum = 1115;
inline constexpr int kListOk = 1116;
// The help area below the fields: the dialog grows by this many dialog units when there is a help text.
inline constexpr int kHelpGrowth = 52;
} // namespace value_control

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
