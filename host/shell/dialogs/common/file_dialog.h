// `DateiDialog`: the program's open and save dialog for files. The main window installs the file dialog that
// shows it (a chooser); the program's rules around it (its two filters, the proposed name, the kept state of
// "ignoriere Verzeichnis") live here.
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

// The platform's file dialog as a file dialog of the program (what the main window installs). The filter texts
// and patterns lose the blanks they are padded with; "ignoriere Verzeichnis" is the dialog's check box.
FileChooser platformFileChooser();

// `VerzeichnisIgnorieren`: the state of "ignoriere Verzeichnis" of the open dialog, kept between calls.
int& VerzeichnisIgnorieren();

// `DateiDialog`: kind 1 a save dialog (asks before overwriting), kind 2 an open dialog (with "ignoriere
// Verzeichnis"); the filters are `filterName` with `pattern` and "Alle Dateien" with "*.*", each text cut to 30
// characters and padded ("%-30.30s"); the proposed name is the name part of `path`. 1 with the chosen full path
// in `path`, 0 on Cancel or another kind.
int DateiDialog(const platform::ui::Window* owner, std::string& path, int kind, const std::string& filterName,
                const std::string& pattern, const std::string& title, const std::string& initialDirectory);

} // namespace host
