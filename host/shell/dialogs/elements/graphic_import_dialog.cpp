// B_OPEN and BITMAP_INFO.
#include "host/shell/dialogs/elements/graphic_import_dialog.h"

#include "dialog_ids/BITMAP_INFO.h"
#include "dialog_ids/B_OPEN.h"
#include "host/draw/draw_services.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/directory_lists.h"
#include "platform/base/paths.h"

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::b_open;
using namespace dialog_ids::bitmap_info;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;
using Mode = GraphicChoice::Mode;

// The picture directory of the settings as a directory of this system.
std::string pictureDirectory() {
    // The settings' picture directory is resolved against the settings' program directory. If it
    // does not exist there, the raw setting is returned unchanged.
    const auto found = platform::resolveExisting(parameter().BildOrdner, settingsProgramDirectory());
    return found ? found->string() : parameter().BildOrdner;
}

std::string patternOf(Mode mode, int format) {
    // Export always lists "*.CAD", for both export formats; only import tells BMP from PCX.
    if (mode == Mode::Export)
        return "*.CAD";
    return format == GraphicChoice::kPcx ? "*.PCX" : "*.BMP";
}

std::string textOf(const Dialog& dialog, int id) {
    // A failed read of the control gives an empty string, which callers treat as "nothing typed".
    auto text = dialog.text(id);
    return text.ok() ? *text : std::string();
}

// The file `name` of `directory` when it exists.
std::optional<fs::path> existing(const std::string& directory, const std::string& name) {
    // Only a regular file counts; a directory with the same name gives nothing.
    const auto found = platform::resolveExisting(name, directory);
    if (!found || !fs::is_regular_file(*found))
        return std::nullopt;
    return found.value();
}

// Mode, format and the two checkboxes are written straight into the shared `choice_` as the user
// clicks, so they last past a Cancel. The directory, file name and title are written only by a
// successful `load`.
class GraphicImportProcedure final : public platform::ui::DialogProcedure {
public:
    explicit GraphicImportProcedure(GraphicChoice& choice) : choice_(choice) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kFileName, 255).logIfFailed();
        dialog.setTextLimit(kTitle, 31).logIfFailed();
        // The lists always open in the picture directory, not in the directory of the previous
        // choice.
        lists_.setDirectory(pictureDirectory());
        // The pattern must be set before `showPattern` at the end of `init` fills the lists with
        // it.
        pattern_ = patternOf(choice_.mode, choice_.format);
        fillFormats(dialog);
        const bool import = choice_.mode == Mode::Import;
        dialog.setCheck(kImport, import).logIfFailed();
        dialog.setCheck(kExport, !import).logIfFailed();
        dialog.setCheck(kShow, choice_.showOnForm).logIfFailed();
        dialog.setCheck(kOriginalSize, choice_.originalSize).logIfFailed();
        // "ignore directory" starts checked at every opening, whatever the last choice was.
        dialog.setCheck(kIgnore, true).logIfFailed();
        enableForMode(dialog);
        dialog.setText(kTitle, choice_.titel).logIfFailed();
        showPattern(dialog);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // List and combo notifications are handled first; after them, anything that is not a click
        // returns early.
        if (id == kFiles && code == Notification::SelChange)
            takeSelectedFile(dialog);
        else if (id == kFiles && code == Notification::DoubleClicked)
            load(dialog);
        else if (id == kDirectories && code == Notification::DoubleClicked)
            enterDirectory(dialog);
        else if (id == kFormat && code == Notification::SelChange)
            changeFormat(dialog);
        else if (code != Notification::Clicked)
            return;
        else if (id == IDOK) // Enter
            takeTypedPattern(dialog);
        else if (id == kImport || id == kExport)
            changeMode(dialog, id == kImport ? Mode::Import : Mode::Export);
        else if (id == kShow)
            toggleShow(dialog);
        else if (id == kOriginalSize)
            choice_.originalSize = isChecked(dialog, kOriginalSize);
        else if (id == kInfo)
            info(dialog);
        else if (id == kLoad)
            load(dialog);
        else if (id == kCancel || id == IDCANCEL)
            dialog.end(0);
    }

private:
    static bool isChecked(const Dialog& dialog, int id) {
        auto checked = dialog.isChecked(id);
        return checked.ok() && *checked;
    }

    void fillFormats(Dialog& dialog) {
        dialog.resetContent(kFormat).logIfFailed();
        const bool import = choice_.mode == Mode::Import;
        (void)dialog.addString(kFormat, import ? "BMP" : "MEGACAD");
        (void)dialog.addString(kFormat, import ? "PCX" : "DXF    ");
        // The second entry is preselected only for PCX on import or DXF on export; any other
        // stored format selects the first entry.
        const bool second = choice_.format == (import ? GraphicChoice::kPcx : GraphicChoice::kDxf);
        dialog.setCurrentSelection(kFormat, second ? 1 : 0).logIfFailed();
    }

    void enableForMode(Dialog& dialog) {
        const bool import = choice_.mode == Mode::Import;
        dialog.enable(kShow, import).logIfFailed();
        dialog.enable(kInfo, import).logIfFailed();
        // "original size" only has a meaning for an import that is shown on the form.
        dialog.enable(kOriginalSize, import && choice_.showOnForm).logIfFailed();
    }

    // The pattern in the name field and the lists of the current directory.
    void showPattern(Dialog& dialog) {
        dialog.setText(kFileName, pattern_).logIfFailed();
        lists_.fill(dialog, pattern_);
    }

    void takeTypedPattern(Dialog& dialog) {
        std::string typed = textOf(dialog, kFileName);
        // Both kinds of separator are accepted in a typed name.
        const std::size_t slash = typed.find_last_of("\\/");
        // A directory in front of the pattern changes the directory of the lists.
        if (slash != std::string::npos && typed.find(':') == std::string::npos) {
            // For example, "sub\*.BMP" moves the lists to "sub\" resolved against the current
            // directory, then keeps "*.BMP" as the pattern.
            const std::string directory = typed.substr(0, slash + 1);
            const auto found = platform::resolveExisting(directory, lists_.directory());
            // A directory that does not resolve leaves the lists where they are, but the part
            // after the slash is still taken as the pattern.
            if (found)
                lists_.change(found->string());
            typed = typed.substr(slash + 1);
        } else if (lists_.enter(platform::toSlashes(typed))) {
            // When the typed text named a directory that was entered, the old pattern is kept for
            // the new directory.
            typed = pattern_;
        }
        // An empty entry keeps the previous pattern.
        if (!typed.empty())
            pattern_ = typed;
        showPattern(dialog);
    }

    void takeSelectedFile(Dialog& dialog) {
        auto index = dialog.currentSelection(kFiles);
        if (!index.ok() || *index < 0)
            return;
        auto name = dialog.itemText(kFiles, *index);
        if (name.ok())
            dialog.setText(kFileName, *name).logIfFailed();
    }

    void enterDirectory(Dialog& dialog) {
        auto index = dialog.currentSelection(kDirectories);
        if (!index.ok() || *index < 0)
            return;
        auto name = dialog.itemText(kDirectories, *index);
        if (name.ok() && lists_.enter(*name))
            lists_.fill(dialog, pattern_);
    }

    void changeFormat(Dialog& dialog) {
        auto index = dialog.currentSelection(kFormat);
        // Entry 1 means the second format of the current mode; a failed read counts as the first
        // format.
        const bool second = index.ok() && *index == 1;
        if (choice_.mode == Mode::Import)
            choice_.format = second ? GraphicChoice::kPcx : GraphicChoice::kBmp;
        else
            choice_.format = second ? GraphicChoice::kDxf : GraphicChoice::kMegaCad;
        pattern_ = patternOf(choice_.mode, choice_.format);
        showPattern(dialog);
    }

    void changeMode(Dialog& dialog, Mode mode) {
        choice_.mode = mode;
        // Switching to export also turns off and unchecks "show on form", because that option only
        // exists for imports.
        if (mode == Mode::Export) {
            choice_.format = GraphicChoice::kMegaCad;
            choice_.showOnForm = false;
            dialog.setCheck(kShow, false).logIfFailed();
        } else {
            // Import goes back to BMP, but "show on form" keeps its last value.
            choice_.format = GraphicChoice::kBmp;
        }
        // The format is set before `fillFormats`, so the combo's selection matches it.
        fillFormats(dialog);
        enableForMode(dialog);
        pattern_ = patternOf(choice_.mode, choice_.format);
        showPattern(dialog);
    }

    void toggleShow(Dialog& dialog) {
        choice_.showOnForm = isChecked(dialog, kShow);
        dialog.enable(kOriginalSize, choice_.showOnForm).logIfFailed();
    }

    // The typed file in the current directory; nothing, after a message or with the focus on the name, when
    // the name is empty or the file is missing.
    std::optional<fs::path> typedFile(Dialog& dialog) {
        const std::string name = textOf(dialog, kFileName);
        // Only an empty name gets message 219; a missing file just gets the focus, with no
        // message.
        if (name.empty()) {
            ShowError(programText(219, "Input is not complete!"));
            return std::nullopt;
        }
        auto file = existing(lists_.directory(), name);
        if (!file)
            dialog.setFocus(kFileName).logIfFailed();
        return file;
    }

    // The picture's information, or nothing after "File is not available or has wrong format!" naming it.
    std::optional<PictureFileInfo> pictureInfo(Dialog& dialog, const std::string& name) {
        // A name with a backslash is taken as a path, not looked up in the picture directory.
        auto info = BildDateiInfo(lists_.directory() + "\\" + name);
        // The message shows the full path that was tried, followed by message 220.
        if (!info) {
            ShowError(lists_.directory() + "\\" + name + " : " +
                      programText(220, "File is not available or has wrong format!"));
            dialog.setFocus(kFileName).logIfFailed();
        }
        return info;
    }

    void info(Dialog& dialog) {
        // The file must exist in the directory of the lists before its information is read.
        if (!typedFile(dialog))
            return;
        if (const auto shown = pictureInfo(dialog, textOf(dialog, kFileName)))
            showBitmapInfo(&dialog, *shown);
    }

    void load(Dialog& dialog) {
        if (!typedFile(dialog))
            return;
        const std::string name = textOf(dialog, kFileName);
        if (choice_.mode == Mode::Import) {
            const auto shown = pictureInfo(dialog, name);
            if (!shown)
                return;
            // A PCX import is refused unless the reported colour count is exactly the text "16".
            if (DateiEndungGross(name) == ".PCX" && shown->colours != "16") {
                ShowError(programText(258, "PCX format can only import 16 colours"));
                return;
            }
        }
        // With "ignore directory" checked, the stored directory is empty, and the file must also
        // exist in the picture directory, not only in the directory shown.
        const bool fromPictures = isChecked(dialog, kIgnore);
        const std::string directory = fromPictures ? std::string() : lists_.directory();
        if (!existing(fromPictures ? pictureDirectory() : directory, name)) {
            ShowError(programText(197, "File cannot be loaded!"));
            dialog.setFocus(kFileName).logIfFailed();
            return;
        }
        // The choice is written only after every check has passed; `dialog.end(1)` then reports
        // success.
        choice_.verzeichnis = directory;
        choice_.fileName = name;
        choice_.titel = textOf(dialog, kTitle);
        dialog.end(1);
    }

    GraphicChoice& choice_;
    DirectoryFileLists lists_{kDirectory, kFiles, kDirectories};
    std::string pattern_;
};

class BitmapInfoProcedure final : public platform::ui::DialogProcedure {
public:
    explicit BitmapInfoProcedure(const PictureFileInfo& info) : info_(info) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setText(kWidth, info_.width).logIfFailed();
        dialog.setText(kHeight, info_.height).logIfFailed();
        dialog.setText(kColours, info_.colours).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // The dialog ends with the button's own id, but `showBitmapInfo` does not use the result.
        if (code == Notification::Clicked && (id == IDOK || id == IDCANCEL))
            dialog.end(id);
    }

private:
    const PictureFileInfo& info_;
};

} // namespace

GraphicChoice& graphicChoice() {
    // A function-local static: it is created on the first call and kept for the rest of the run,
    // so each opening of B_OPEN starts from the last choice.
    static GraphicChoice choice;
    return choice;
}

const platform::ui::ProgramDialogs& graphicDialogs() {
    // The template file object is likewise built once and shared by both dialogs.
    static const platform::ui::ProgramDialogs dialogs{"host_graphics.dlg"};
    return dialogs;
}

int runGraphicImportExportDialog(const platform::ui::Window* owner) {
    GraphicImportProcedure procedure(graphicChoice());
    return runProgramDialog(graphicDialogs(), "B_OPEN", procedure, owner);
}

void showBitmapInfo(const platform::ui::Window* owner, const PictureFileInfo& info) {
    BitmapInfoProcedure procedure(info);
    runProgramDialog(graphicDialogs(), "BITMAP_INFO", procedure, owner);
}

} // namespace host
