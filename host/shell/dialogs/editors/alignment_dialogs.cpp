// The parameters of the alignment tools.
#include "host/shell/dialogs/editors/alignment_dialogs.h"

#include "dialog_ids/DLG_ZENTRIEREN_MODE.h"
#include "dialog_ids/D_TEXT_ATTRIBUT.h"
#include "host/draw/alignment_tools.h"
#include "host/model/editor_checks.h"
#include "host/model/element_bounds.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/editors/element_dialog_parts.h"
#include "platform/ui/message_box.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// D_ZEILE_ABSTAND_EINGABE declares its spacing under the name of DLG_ZENTRIEREN_MODE.
using namespace dialog_ids::d_text_attribut;
using namespace dialog_ids::dlg_zentrieren_mode;
// Both init (kUnits + zentrierModus - 2) and accept (2 + id - kUnits) turn mode 2, 3, 4 into these
// three ids by offset, so the ids must stay consecutive.
static_assert(kBoth == kUnits + 2); // the three modes are a run of ids

// A whole number in `id`, or a beep with the focus on it.
bool readOrBeep(Dialog& dialog, int id, int& value) {
    // On failure the caller returns false, so OK does not end the dialog and the user can correct
    // the field that now has the focus.
    if (readWholeNumber(controlText(dialog, id), value))
        return true;
    platform::ui::beep();
    dialog.setFocus(id).logIfFailed();
    return false;
}

// OK and Cancel of a small parameter dialog: `accept` decides whether OK ends it.
class ParameterDialog : public platform::ui::DialogProcedure {
public:
    // Only clicks count. Cancel ends the dialog with 0. OK ends it with 1 only when accept agrees;
    // otherwise the dialog stays open with the entered values. The public functions below return
    // that 0 or 1.
    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == IDCANCEL)
            dialog.end(0);
        else if (id == IDOK && accept(dialog))
            dialog.end(1);
    }

protected:
    // Returning true means the values were checked and stored. Returning false keeps the dialog
    // open, and nothing is stored.
    virtual bool accept(Dialog& dialog) = 0;
};

class RowDistance final : public ParameterDialog {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setInt(kSpacing, alignmentSettings().zeilenAbstand).logIfFailed();
    }

private:
    bool accept(Dialog& dialog) override {
        // An empty field gets message 219 with the focus moved to it. A field that is not a whole
        // number only beeps, through readOrBeep.
        if (controlText(dialog, kSpacing).empty()) {
            refuse(dialog, 219, kSpacing);
            return false;
        }
        int distance = 0;
        if (!readOrBeep(dialog, kSpacing, distance))
            return false;
        // The range is 0..kFormCoordinateLimit, both ends included. A value outside it beeps but
        // leaves the focus where it is.
        if (distance < 0 || distance > kFormCoordinateLimit) {
            platform::ui::beep();
            return false;
        }
        alignmentSettings().zeilenAbstand = distance;
        return true;
    }
};

class CentringMode final : public ParameterDialog {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        const AlignmentSettings& settings = alignmentSettings();
        // A stored zentrierModus of 3, for example, checks kUnits + 1.
        dialog.checkRadio(kUnits, kBoth, kUnits + settings.zentrierModus - 2).logIfFailed();
        dialog.setInt(kSpacing, settings.columnDistance).logIfFailed();
        enableDistance(dialog);
    }

    // Any command from one of the three radios updates the spacing field before the base class
    // looks at OK and Cancel.
    void command(Dialog& dialog, int id, Notification code) override {
        if (id >= kUnits && id <= kBoth)
            enableDistance(dialog);
        ParameterDialog::command(dialog, id, code);
    }

private:
    // A failed query counts as unchecked.
    static bool both(const Dialog& dialog) {
        auto checked = dialog.isChecked(kBoth);
        return checked.ok() && *checked;
    }

    static void enableDistance(Dialog& dialog) { dialog.enable(kSpacing, both(dialog)).logIfFailed(); }

    bool accept(Dialog& dialog) override {
        // If no radio reads as checked, the mode stays 2. If several do, the last one wins.
        int mode = 2;
        for (int id = kUnits; id <= kBoth; ++id) {
            auto checked = dialog.isChecked(id);
            if (checked.ok() && *checked)
                mode = 2 + id - kUnits;
        }
        // Only mode 4 reads the distance, and it must be above 0, unlike the row distance, which
        // allows 0.
        if (mode == 4) {
            int distance = 0;
            if (!readWholeNumber(controlText(dialog, kSpacing), distance) || distance <= 0) {
                askUser(programText(200, "Invalid value"), "ZERVOLAN", common::MessageButtons::Ok);
                dialog.setFocus(kSpacing).logIfFailed();
                return false;
            }
            // The other modes leave the stored column distance as it was.
            alignmentSettings().columnDistance = distance;
        }
        alignmentSettings().zentrierModus = mode;
        return true;
    }
};

class LinkValues final : public ParameterDialog {
public:
    // The caller's two ints are written only when OK is accepted, so they must outlive the dialog
    // run.
    LinkValues(int& x, int& y) : x_(x), y_(y) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setInt(kX, x_).logIfFailed();
        dialog.setInt(kY, y_).logIfFailed();
    }

private:
    bool accept(Dialog& dialog) override {
        int x = 0;
        int y = 0;
        // Short-circuit: if X fails, Y is not read. Neither reference changes unless both fields
        // parse.
        if (!readOrBeep(dialog, kX, x) || !readOrBeep(dialog, kY, y))
            return false;
        x_ = x;
        y_ = y;
        return true;
    }

    int& x_;
    int& y_;
};

} // namespace

// Returns the result of runEditorDialog, which is the value that command passed to dialog.end.
int enterRowDistance(const platform::ui::Window* owner) {
    RowDistance procedure;
    return runEditorDialog("D_ZEILE_ABSTAND_EINGABE", procedure, owner);
}

int chooseCentringMode(const platform::ui::Window* owner) {
    CentringMode procedure;
    return runEditorDialog("DLG_ZENTRIEREN_MODE", procedure, owner);
}

int enterTextLinkPosition(const platform::ui::Window* owner, int& x, int& y) {
    LinkValues procedure(x, y);
    return runEditorDialog("D_TEXT_ATTRIBUT", procedure, owner);
}

} // namespace host
