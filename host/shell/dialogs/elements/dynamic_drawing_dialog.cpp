// D_INTERAKTIV_GRAFIK: the `CAD-Script` and window of a dynamic drawing.
#include "dialog_ids/D_INTERAKTIV_GRAFIK.h"
#include "host/draw/cad_script.h"
#include "host/draw/graphic_windows.h"
#include "host/model/editor_checks.h"
#include "host/model/element_bounds.h"
#include "host/model/form_file_paths.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/directory_lists.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/editors/element_dialog_parts.h"
#include "host/shell/dialogs/elements/element_dialogs.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

using namespace dialog_ids::d_interaktiv_grafik;
// The order width, height, reference X, reference Y must match the order of the values in
// `showWindow`.
constexpr int kWindowEdits[] = {kWidth, kHeight, kRefX, kRefY};

class DynamicDrawingProcedure final : public platform::ui::DialogProcedure {
public:
    explicit DynamicDrawingProcedure(DynamicDrawing& drawing) : drawing_(drawing) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kGraphicFileName, 255).logIfFailed();
        // Every window field gets the digit key filter; `readWindowValue` still checks the range
        // on OK.
        for (int id : kWindowEdits)
            dialog.addKeyFilter(id, DigitEditProc).logIfFailed();
        // The stored script name is measured first, so a script that names its own window shows
        // its values, locked, from the start.
        showWindow(dialog, measure(drawing_.name));
        const auto [directory, file] = splitChosenName(drawing_.name);
        // A bare name (no directory) starts the lists in the picture directory from the settings,
        // and "without directory" is checked to match.
        lists_.setDirectory(chooserDirectory(directory.empty() ? parameter().BildOrdner : directory));
        dialog.setCheck(kWithoutDirectory, directory.empty()).logIfFailed();
        lists_.fill(dialog, patternFor(file, "CAD"));
        dialog.setText(kGraphicFileName, file).logIfFailed();
        // The saved file is selected only if it appears in the list exactly as typed.
        if (auto index = dialog.findStringExact(kFiles, file); index.ok() && *index >= 0)
            dialog.setCurrentSelection(kFiles, *index).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // Choosing a file re-measures it using its full path, so the window fields lock or unlock
        // to suit each script.
        if (id == kFiles && code == Notification::SelChange) {
            const std::string file = selectedItemText(dialog, kFiles);
            dialog.setText(kGraphicFileName, file).logIfFailed();
            showWindow(dialog, measure(inDirectory(file)));
        } else if (id == kDirectories && code == Notification::DoubleClicked) {
            // The file list is refilled only when entering the directory succeeded; the pattern
            // then becomes "*.CAD" whatever it was before.
            if (lists_.enter(selectedItemText(dialog, kDirectories)))
                lists_.fill(dialog, "*.CAD");
        } else if (code == Notification::Clicked && id == platform::ui::IDOK) {
            accept(dialog);
        } else if (code == Notification::Clicked && id == platform::ui::IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    // The script's own window, when it names one.
    static std::optional<CadMeasure> measure(const std::string& name) {
        // A script that cannot be read, or whose measurement result is not 1, counts as having no
        // window of its own.
        const auto script = readCadScriptFile(name);
        if (!script)
            return std::nullopt;
        CadValueReader values;
        const CadMeasure m = CadScriptVermessen(*script, values);
        return m.result == 1 ? std::optional(m) : std::nullopt;
    }

    void showWindow(Dialog& dialog, const std::optional<CadMeasure>& own) const {
        // Either all four values come from the script or all four come from the drawing; the
        // fields are editable only in the second case.
        const int values[] = {own ? own->w : drawing_.w, own ? own->h : drawing_.h, own ? own->ox : drawing_.ox,
                              own ? own->oy : drawing_.oy};
        for (size_t k = 0; k < 4; ++k) {
            dialog.setInt(kWindowEdits[k], values[k]).logIfFailed();
            dialog.enable(kWindowEdits[k], !own).logIfFailed();
        }
    }

    // directory\name in the form of a drawing name (the separator of the form files).
    std::string inDirectory(const std::string& file) const {
        // The backslash is always used, because that is the separator kept in drawing names.
        return withoutTrailingSeparator(lists_.directory()) + "\\" + file;
    }

    // The window's width and height: nonzero CAD units up to the drawing's reach; its reference point: from 0.
    bool readWindowValue(Dialog& dialog, int id, int& value) const {
        // Width and height may be negative but not 0, and must stay within
        // ±`kMaxGraphicWindowUnits`. The reference point only has to be non-negative. For example,
        // width −5 passes, width 0 fails, and reference −1 fails.
        const bool size = id == kWidth || id == kHeight;
        if (readWholeNumber(controlText(dialog, id), value) &&
            (size ? value != 0 && value >= -kMaxGraphicWindowUnits && value <= kMaxGraphicWindowUnits : value >= 0))
            return true;
        ShowError(programText(225, "Invalid border value"));
        dialog.setFocus(id).logIfFailed();
        return false;
    }

    void accept(Dialog& dialog) {
        DynamicDrawing chosen;
        // The `||` stops at the first bad field, so only that field gets the message and the
        // focus. Locked fields still hold the script's values and pass.
        if (!readWindowValue(dialog, kWidth, chosen.w) || !readWindowValue(dialog, kHeight, chosen.h) ||
            !readWindowValue(dialog, kRefX, chosen.ox) || !readWindowValue(dialog, kRefY, chosen.oy))
            return;
        const std::string file = controlText(dialog, kGraphicFileName);
        // The file must exist in the directory currently shown in the lists, even when it will be
        // stored as a bare name.
        if (file.empty() || !existingFile(inDirectory(file))) {
            ShowError(programText(197, "File cannot be loaded!"));
            dialog.setFocus(kGraphicFileName).logIfFailed();
            return;
        }
        auto bare = dialog.isChecked(kWithoutDirectory);
        // A failed checkbox read counts as unchecked, so the full path is kept.
        chosen.name = bare.ok() && *bare ? file : inDirectory(file);
        // `drawing_` is overwritten only here, after every check has passed; Cancel leaves the
        // caller's drawing untouched.
        drawing_ = chosen;
        dialog.end(1);
    }

    DynamicDrawing& drawing_;
    DirectoryFileLists lists_{kDirectory, kFiles, kDirectories};
};

} // namespace

int runDynamicDrawingDialog(const platform::ui::Window* owner, DynamicDrawing& drawing) {
    DynamicDrawingProcedure procedure(drawing);
    return runEditorDialog("D_INTERAKTIV_GRAFIK", procedure, owner);
}

} // namespace host
