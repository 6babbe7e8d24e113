// The program's file dialog rules.
#include "host/shell/dialogs/common/file_dialog.h"

#include "platform/base/numbers.h"
#include "platform/ui/file_dialog.h"

namespace host {
namespace {

// Formats the text left-aligned in exactly 30 characters. A longer text is cut to its first 30,
// and a shorter one is padded with blanks, so "Texte" becomes "Texte" followed by 25 blanks.
std::string cut30(const std::string& text) { return platform::formatC("%-30.30s", text.c_str()); }

// Removes the leading and trailing blanks that cut30 adds, so the padded "Texte" comes back as
// "Texte". A text made only of blanks, or an empty one, gives an empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // find_last_not_of cannot fail here, because `first` already found a non-blank character.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

FileChooser platformFileChooser() {
    return [](const platform::ui::Window* owner, const FileRequest& request) -> std::optional<FileChoice> {
        platform::ui::FileDialogRequest shown;
        shown.mode = request.kind == FileRequest::Kind::Save ? platform::ui::FileDialogRequest::Mode::Save
                                                             : platform::ui::FileDialogRequest::Mode::Open;
        shown.caption = request.title;
        shown.directory = request.directory;
        shown.proposedName = request.proposedName;
        // Every filter name and pattern is trimmed, so the padding that DateiDialog adds never
        // reaches the platform dialog.
        for (const auto& [name, pattern] : request.filters)
            shown.filters.push_back({trimmed(name), trimmed(pattern)});
        shown.overwritePrompt = request.overwritePrompt;
        if (request.ignoreDirectoryBox)
            shown.checkBox = "ignoriere Verzeichnis";
        // The check state is passed on even when no check box is shown. It comes back in
        // `choice->checked` either way.
        shown.checked = request.ignoreDirectory;
        auto choice = platform::ui::chooseFile(owner, shown);
        if (!choice)
            return std::nullopt;
        return FileChoice{choice->path.string(), choice->checked};
    };
}

// A function-local static that is 0 until first changed and shared by every call. Only the open
// dialog writes it back.
int& VerzeichnisIgnorieren() {
    static int state = 0;
    return state;
}

int DateiDialog(const platform::ui::Window* owner, std::string& path, int kind, const std::string& filterName,
                const std::string& pattern, const std::string& title, const std::string& initialDirectory) {
    // Any kind other than 1 or 2 returns 0 before any dialog is shown, and `path` is left
    // untouched.
    if (kind != 1 && kind != 2)
        return 0;
    FileRequest request;
    request.kind = kind == 1 ? FileRequest::Kind::Save : FileRequest::Kind::Open;
    request.title = title;
    request.directory = initialDirectory;
    // Keeps what follows the last slash or backslash, so "C:\forms\a.frm" proposes "a.frm". A path
    // with no separator is proposed whole.
    request.proposedName =
        path.substr(path.find_last_of("\\/") == std::string::npos ? 0 : path.find_last_of("\\/") + 1);
    request.filters = {{cut30(filterName), cut30(pattern)}, {cut30("Alle Dateien"), cut30("*.*")}};
    request.overwritePrompt = kind == 1;
    request.ignoreDirectoryBox = kind == 2;
    request.ignoreDirectory = VerzeichnisIgnorieren() != 0;
    const auto choice = chooseFile(owner, request);
    // An empty chosen path is treated like Cancel, and the kept check state is not touched.
    if (!choice || choice->path.empty())
        return 0;
    // Only an open dialog that ended with a path updates the kept state, so a save or a cancelled
    // dialog never changes it.
    if (kind == 2)
        VerzeichnisIgnorieren() = choice->ignoreDirectory ? 1 : 0;
    path = choice->path;
    return 1;
}

} // namespace host
