// The file dialog: the desktop's open and save dialog for one file, drawn by the layer itself (the same on
// every desktop, and driven by the scripted driver in tests).
//
//     FileDialogRequest request;
//     request.mode = FileDialogRequest::Mode::Save;
//     request.filters = {{"Formular", "*.dlp"}, {"Alle Dateien", "*.*"}};
//     request.defaultSuffix = "dlp";
//     if (auto choice = chooseFile(owner, request))
//         ... write choice->path ...
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class Window;

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    std::string caption; // Windows-1252; empty: the dialog's own
    // Where the dialog starts; empty or missing: the current directory.
    std::filesystem::path directory;
    // The file name shown in the name field.
    std::string proposedName;
    struct Filter {
        std::string name;     // Windows-1252, "Formular"
        std::string patterns; // blank-separated, "*.dlp *.dl_"; each also matches in lower and upper case
    };
    // The first is selected; none: every file.
    std::vector<Filter> filters;
    // Save: added (after a dot) to a chosen name without an extension.
    std::string defaultSuffix;
    // Save: asks before an existing file is replaced.
    bool overwritePrompt = true;
    // A check box under the file name (Windows-1252; empty: none) and its state when the dialog opens.
    std::string checkBox;
    bool checked = false;
};

// The object name of the request's check box in the dialog.
inline constexpr const char* kFileDialogCheckBoxName = "fileDialogCheckBox";

struct FileDialogChoice {
    std::filesystem::path path;
    bool checked = false; // the check box's state when the dialog was closed
};

// Shows the file dialog over `owner`; the chosen file, or nothing on Cancel. An open dialog chooses only a
// file that exists.
std::optional<FileDialogChoice> chooseFile(const Window* owner, const FileDialogRequest& request);

// The filter texts the dialog shows for `filters` ("Formular (*.dlp *.DLP)"): each pattern in the case written
// and in lower and upper case, so that a filter matches a name in any case.
std::vector<std::string> fileDialogFilters(const std::vector<FileDialogRequest::Filter>& filters);

} // namespace platform::ui
