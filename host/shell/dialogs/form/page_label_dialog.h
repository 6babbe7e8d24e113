// The page-label dialog `DLG_SEITE_BESCHRIFTUNG`: a label and a check box "in use" for each of the ten pages.
#pragma once

#include "host/draw/draw_services.h"
#include "platform/ui/dialog.h"

namespace host {

inline constexpr int kPageLabelLength = 38; // the characters of a label that are taken back

// The dialog over the form window; the main window installs it (installPageLabelDialog).
class ShellPageLabelDialog final : public PageLabelDialog {
public:
    // Checks page k's box when it is in use and shows its label; a one-page form offers page 1 only. 1 after
    // OK with the rows taken from the dialog (labels cut to 38 characters), 0 after Cancel or closing.
    int run(PageLabels& rows, bool onePage) override;
};

} // namespace host
