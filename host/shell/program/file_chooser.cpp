// The installed file dialog.
#include "host/shell/program/file_chooser.h"

namespace host {
namespace {

// A function-local static that starts empty, so until setFileChooser is called every chooseFile
// answers nothing, as a cancel would.
FileChooser& installedChooser() {
    static FileChooser chooser;
    return chooser;
}

} // namespace

// std::exchange hands back the dialog that was installed, so a caller can put it back later.
FileChooser setFileChooser(FileChooser chooser) { return std::exchange(installedChooser(), std::move(chooser)); }

bool fileChooserInstalled() { return static_cast<bool>(installedChooser()); }

std::optional<FileChoice> chooseFile(const platform::ui::Window* owner, const FileRequest& request) {
    if (!installedChooser())
        return std::nullopt;
    return installedChooser()(owner, request);
}

} // namespace host
