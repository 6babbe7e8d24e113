// The dialogs of list variables in the shell: the row choice TAB_EINGABE / TAB_FREI_EINGABE / ERG_TAB_EINGABE
// and the value input D_EINGABE.
#pragma once

#include "host/data/table_input_dialogs.h"
#include "platform/ui/dialog.h"

namespace host {

// `ListenSchrift`: the host's list font, for the combo and list boxes of the table dialogs.
platform::ui::FontSpec ListenSchrift();

class ShellTableInputDialogs final : public TableInputDialogs {
public:
    explicit ShellTableInputDialogs(const platform::ui::Window* owner = nullptr) : owner_(owner) {}

    // TAB_FREI_EINGABE when a text may be typed, else TAB_EINGABE (a drop-down list). OK takes the combo box's
    // text; it is the chosen entry when the list holds it exactly.
    int chooseTableRow(const TableChoiceRequest& request, TableChoice& choice) override;
    int inputValue(const ValueInputRequest& request, double& value) override;

private:
    const platform::ui::Window* owner_ = nullptr;
};

} // namespace host
