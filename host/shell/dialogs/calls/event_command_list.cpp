// The list of the form's event commands and user-library calls.
#include "host/shell/dialogs/calls/event_command_list.h"

#include "dialog_ids/DLL_ANZEIGEN.h"
#include "host/model/form_document.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/dialogs/calls/program_call_dialogs.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace host {
namespace {

using namespace dialog_ids::dll_anzeigen;
using platform::ui::Dialog;
using platform::ui::Notification;

// These are the same values as kProgramEventCommand and kDllEventCommand, used to pick the form's
// unplaced event commands and user-library calls out of its `Text` records.
constexpr int kEventCommand = -2;
constexpr int kUserDllCall = -3;
// The scroll width is estimated at 9 pixels per character, leaving out the trailing 8-character
// object-number column.
constexpr int kPixelsPerCharacter = 9;
constexpr std::size_t kNumberWidth = 8;

// Every store lookup goes through the current form document; `document_` only receives the changed
// marks.
class EventCommandList final : public platform::ui::DialogProcedure {
public:
    explicit EventCommandList(HostDocument& document) : document_(document) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        std::size_t longest = 0;
        // Two passes, so every event command is listed before any user-library call. Within a
        // pass, lines come in store order, with NextObjekt starting from 0 and returning 0 at the
        // end.
        for (int region : {kEventCommand, kUserDllCall}) {
            for (ObjNr nr = store().NextObjekt(tables().Text, 0); nr != 0; nr = store().NextObjekt(tables().Text, nr)) {
                std::int32_t rgnNr = 0;
                store().getInt(tables().Text, nr, "RgnNr", rgnNr);
                if (rgnNr != region)
                    continue;
                const std::string line = lineOf(nr);
                longest = std::max(longest, line.size());
                addListItem(dialog, kList, line);
            }
        }
        // A longest line of 106 characters gives (106 - 8) * 9 = 882 pixels. Lines of at most 8
        // characters give 0.
        const std::size_t shown = longest > kNumberWidth ? longest - kNumberWidth : 0;
        dialog.setHorizontalExtent(kList, static_cast<int>(shown) * kPixelsPerCharacter).logIfFailed();
        dialog.setCurrentSelection(kList, 0).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == kEnd || id == platform::ui::IDCANCEL)
            dialog.end(1);
        else if (id == kEdit)
            edit(dialog);
        else if (id == kDelete)
            remove(dialog);
    }

private:
    RecordStore& store() { return currentFormDocument().store; }
    const FormTables& tables() { return currentFormDocument().tables; }

    // Builds the line from the stored fields, decoding the height as the event number and a
    // non-zero width as the language-change flag.
    std::string lineOf(ObjNr nr) {
        std::string inhalt, faceName;
        std::int32_t height = 0, width = 0;
        store().getText(tables().Text, nr, "Inhalt", inhalt);
        store().getText(tables().Text, nr, "FaceName", faceName);
        store().getInt(tables().Text, nr, "Height", height);
        store().getInt(tables().Text, nr, "Width", width);
        return eventCommandLine(inhalt, eventLabel(height, width != 0), faceName, nr);
    }

    // The selected line and the object number in its last characters; 0 when none.
    ObjNr selectedObject(Dialog& dialog, int& index) {
        auto selection = dialog.currentSelection(kList);
        index = selection ? *selection : -1;
        if (index < 0)
            return 0;
        auto line = dialog.itemText(kList, index);
        if (!line || line->size() < kNumberWidth)
            return 0;
        // The number is left-justified in the last 8 columns, so "1234    " yields 1234, with
        // strtol stopping at the padding. Text without digits yields 0, which callers treat as no
        // selection.
        return static_cast<ObjNr>(std::strtol(line->substr(line->size() - kNumberWidth).c_str(), nullptr, 10));
    }

    void markChanged() {
        document_.markFormEdited();
        document_.TexteGeaendert = 1;
    }

    void edit(Dialog& dialog) {
        int index = -1;
        const ObjNr nr = selectedObject(dialog, index);
        if (nr == 0)
            return;
        std::string inhalt, faceName;
        std::int32_t rgnNr = 0, height = 0, width = 0;
        // If any field cannot be read, the edit stops with text 161 before anything is changed.
        if (!store().getText(tables().Text, nr, "Inhalt", inhalt) ||
            !store().getText(tables().Text, nr, "FaceName", faceName) ||
            !store().getInt(tables().Text, nr, "RgnNr", rgnNr) || !store().getInt(tables().Text, nr, "Height", height) ||
            !store().getInt(tables().Text, nr, "Width", width)) {
            ShowError(programText(161, "Insufficient memory available!"));
            return;
        }
        if (rgnNr == kUserDllCall) {
            ShowError("VozaDize-Dll kann nicht editieren");
            return;
        }
        ProgramCallSettings& settings = programCallSettings();
        // The command is split at its last slash or backslash, so "tools/run.exe" gives directory
        // "tools" and program "run.exe". Without a separator the directory is empty.
        const size_t separator = inhalt.find_last_of("\\/");
        settings.directory = separator == std::string::npos ? std::string() : inhalt.substr(0, separator);
        settings.programName = separator == std::string::npos ? inhalt : inhalt.substr(separator + 1);
        settings.eventNumber = height;
        settings.languageChange = width != 0;
        settings.label = faceName;
        // The shared settings are overwritten with this record's values. autoCall is set so the
        // dialog opens with the event choice enabled.
        settings.autoCall = true;
        if (runProgramInterfaceDialog(&dialog, settings) != 1)
            return;
        const std::string command =
            settings.directory.empty() ? settings.programName : settings.directory + "\\" + settings.programName;
        store().setText(tables().Text, nr, "Inhalt", command);
        store().setText(tables().Text, nr, "FaceName", settings.label);
        store().setInt(tables().Text, nr, "Height", settings.eventNumber);
        store().setInt(tables().Text, nr, "Width", settings.languageChange ? 1 : 0);
        // The old line is replaced at the same index, so the list order and the selection stay in
        // place.
        dialog.deleteString(kList, index).logIfFailed();
        if (auto inserted = dialog.insertString(kList, index, lineOf(nr)); !inserted)
            platform::Status(platform::Error{inserted.error()}).logIfFailed();
        dialog.setCurrentSelection(kList, index).logIfFailed();
        markChanged();
    }

    // Deletes only after confirmation. When the last line goes, the dialog closes with 1;
    // otherwise the line above, or the first line, is selected.
    void remove(Dialog& dialog) {
        int index = -1;
        const ObjNr nr = selectedObject(dialog, index);
        if (nr == 0)
            return;
        if (!confirmDeletion())
            return;
        store().DeleteObjekt(tables().Text, nr);
        dialog.deleteString(kList, index).logIfFailed();
        markChanged();
        auto left = dialog.count(kList);
        if (!left || *left == 0) {
            dialog.end(1);
            return;
        }
        dialog.setCurrentSelection(kList, std::max(index - 1, 0)).logIfFailed();
    }

    HostDocument& document_;
};

} // namespace

// Events 1 to 6 index the table. For example, event 2 with the flag gives labels[1] followed by
// the suffix.
std::string eventLabel(int event, bool onLanguageChange) {
    static const char* const labels[] = {"Vor Berechnung",     "Nach Berechnung",      "Bei Formular-Laden",
                                         "Bei Formular-Ende",  "Innerhalb Berechnung", "Nach Berechnung-Laden"};
    if (event < 1 || event > 6)
        return {};
    std::string label = labels[event - 1];
    if (onLanguageChange)
        label += " und bei Sprache-Wechseln";
    return label;
}

std::string eventCommandLine(const std::string& inhalt, const std::string& label, const std::string& faceName,
                             ObjNr nr) {
    // Each field is both padded and cut to its width, so the object number starts at column 99.
    // For numbers of up to 8 digits it fills exactly the last 8 columns, which selectedObject
    // reads.
    return platform::formatC("%-20.20s %-45.45s %-30.30s %-8ld", inhalt.c_str(), label.c_str(), faceName.c_str(),
                             static_cast<long>(nr));
}

// The procedure lives on the stack for the whole modal run.
int runEventCommandListDialog(const platform::ui::Window* owner, HostDocument& document) {
    EventCommandList procedure(document);
    return runOutsideCallDialog("DLL_ANZEIGEN", procedure, owner);
}

} // namespace host
