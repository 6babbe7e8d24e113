// The file dialog the program asks for file names: what it is asked and what it answers. The main window
// installs the dialog that shows it; the program's rules around it live in dialogs/common/file_dialog.h.
#pragma once

#include "platform/ui/dialog.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// What the file dialog is asked to show.
struct FileRequest {
    enum class Kind { Save, Open };
    Kind kind = Kind::Open;
    std::string title;
    std::string directory;
    std::string proposedName;
    // Filter texts and patterns; the first is selected.
    std::vector<std::pair<std::string, std::string>> filters;
    bool overwritePrompt = false;
    // Open only: the check box "ignoriere Verzeichnis" and its state.
    bool ignoreDirectoryBox = false;
    bool ignoreDirectory = false;
};

// What the user chose: the full path and, when the box was shown, its state.
struct FileChoice {
    std::string path;
    bool ignoreDirectory = false;
};

// The file dialog; nothing on Cancel.
using FileChooser = std::function<std::optional<FileChoice>(const platform::ui::Window* owner, const FileRequest&)>;
// Installs the file dialog (nullptr: none, every request is then cancelled). Returns the previous one.
FileChooser setFileChooser(FileChooser chooser);
bool fileChooserInstalled();
// The installed file dialog; nothing when none is installed or the user cancelled.
std::optional<FileChoice> chooseFile(const platform::ui::Window* owner, const FileRequest& request);

} // namespace host
