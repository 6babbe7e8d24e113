// The formula-manager pane of the main window: a tree of the installation's forms under headings, read from the
// selection file; a double click, Enter or "Load" opens a form, "Info..." shows its header.
#pragma once

#include "host/shell/program/host_program.h"
#include "host/model/selection_file.h"
#include "platform/ui/tree_view.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace host {

// The four pictures of the tree (resource 149): a closed group, an open group, a form, the form that is loaded;
// 16 x 16 pixels each, side by side.
QImage formulaManagerImages();

class FormulaManager {
public:
    // The pictures of the tree (its context menu 148 "FMPopupMenu" runs command::kFormulaLoad and kFormulaInfo).
    enum Image { kClosedGroup = 0, kOpenGroup = 1, kForm = 2, kLoadedForm = 3 };

    // `owner` is the window the form's dialogs belong to.
    FormulaManager(platform::ui::TreeView& tree, HostProgram& program, const platform::ui::Window* owner);
    FormulaManager(const FormulaManager&) = delete;
    FormulaManager& operator=(const FormulaManager&) = delete;

    // The pane's creation: the pictures, `MergeDfmFiles` and `LoadSelectionFile` of the program directory.
    void create(const std::filesystem::path& programDirectory);
    // Fills the tree from the selection file (the command line's, else FManager.sel); a missing file leaves it
    // empty; refused lines are reported in one message naming the file and the first of them.
    void LoadSelectionFile(const std::filesystem::path& programDirectory);

    // `FormularAusBaumLaden`: opens the selected form (the save question first; the open form's own file is
    // reloaded) and marks it as loaded. 1 when a form was opened, else 0.
    int FormularAusBaumLaden();
    // After a form opened or closed by any way (File, the recent files, the archive): the tree marks and selects
    // the open form's entry, or marks none when it holds no entry of that file name. The entry the form was opened
    // from stays chosen.
    void followOpenForm();
    // "Info...": the header of the selected form in D_F_INFO; nothing when it has no file or cannot be read.
    void showInfo();

    // What the tree reports (selection, expanding, double click, Enter, right click).
    void handle(platform::ui::TreeEvent event, int item, platform::ui::Point at);

    const std::string& AuswahlDatei() const { return chosenFile_; }
    int GeladenerEintrag() const { return loadedEntry_; }

    // Told after a form was opened from the tree.
    std::function<void()> formOpened;

private:
    std::string fileOf(int item) const;
    // Whether the item's form file has the name `fileName` (compared without regard to case).
    bool isEntryOf(int item, const std::string& fileName) const;
    int entryOfFile(int first, const std::string& fileName) const;
    void showContextMenu(int item, platform::ui::Point at);

    platform::ui::TreeView& tree_;
    HostProgram& program_;
    const platform::ui::Window* owner_;
    std::vector<std::string> fileEntries_; // an item's data is its index + 1, 0 for a heading
    std::string chosenFile_;
    int loadedEntry_ = 0;
};

} // namespace host
