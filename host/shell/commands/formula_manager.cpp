// The formula-manager pane: the tree from the selection file, opening forms and their header information.
#include "host/shell/commands/formula_manager.h"

#include "host/model/form_file.h"
#include "host/model/form_file_header.h"
#include "host/model/form_file_paths.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/form_commands.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "platform/base/text_compare.h"
#include "platform/base/text_file.h"
#include "platform/ui/menu.h"

#include <QPainter>
#include <QPainterPath>

namespace host {

using platform::ui::TreeEvent;

namespace {

// Draws a folder into the 16-pixel cell starting at `left`: a 6 x 2 tab above a 13 x 9 body. An
// open folder also gets a lighter slanted front from y 7 to y 13, whose top edge runs from left+3
// to left+15 and whose bottom edge runs from left+1 to left+13, so it leans 2 pixels to the right.
void drawFolder(QPainter& p, int left, bool open) {
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(left + 1, 3, 6, 2);
    p.drawRect(left + 1, 4, 13, 9);
    if (open) {
        p.setBrush(QColor(255, 230, 140));
        QPainterPath lid;
        lid.moveTo(left + 3, 7);
        lid.lineTo(left + 15, 7);
        lid.lineTo(left + 13, 13);
        lid.lineTo(left + 1, 13);
        lid.closeSubpath();
        p.drawPath(lid);
    }
}

// Draws a 10 x 13 page at left+3. A loaded form is filled light blue with blue lines, any other
// form white with grey lines; the loop draws four lines at y 4, 6, 8 and 10.
void drawForm(QPainter& p, int left, bool loaded) {
    p.setPen(QColor(64, 64, 64));
    p.setBrush(loaded ? QColor(200, 230, 255) : QColor(255, 255, 255));
    p.drawRect(left + 3, 1, 10, 13);
    p.setPen(loaded ? QColor(0, 80, 200) : QColor(128, 128, 128));
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(left + 5, y, left + 11, y);
}

} // namespace

// The cells start at x 0, 16, 32 and 48, which is the Image value times 16. Since setImages cuts
// the strip into 16-pixel pictures, kClosedGroup..kLoadedForm name pictures 0..3 directly.
QImage formulaManagerImages() {
    QImage strip(64, 16, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    drawFolder(p, 0, false);
    drawFolder(p, 16, true);
    drawForm(p, 32, false);
    drawForm(p, 48, true);
    return strip;
}

FormulaManager::FormulaManager(platform::ui::TreeView& tree, HostProgram& program, const platform::ui::Window* owner)
    : tree_(tree), program_(program), owner_(owner) {}

void FormulaManager::create(const std::filesystem::path& programDirectory) {
    tree_.setImages(formulaManagerImages(), 16);
    // The handler keeps `this`, so the manager must outlive the tree's events; the deleted copy
    // keeps that pointer from being carried into a copy.
    tree_.setEventHandler([this](TreeEvent event, int item, platform::ui::Point at) { handle(event, item, at); });
    // With an empty directory only the pictures and the handler are set: no merge takes place and
    // the tree stays empty.
    if (programDirectory.empty())
        return;
    MergeDfmFiles(programDirectory);
    LoadSelectionFile(programDirectory);
}

void FormulaManager::LoadSelectionFile(const std::filesystem::path& programDirectory) {
    // A nonzero AuswahlStart means the command line named a selection file; otherwise an empty
    // name is passed and selectionFilePath picks the file.
    const bool fromCommandLine = program_.AuswahlStart != 0;
    const std::filesystem::path file =
        selectionFilePath(programDirectory, fromCommandLine ? program_.AuswahlDatei : std::string());
    // No file path, or a file that cannot be read, leaves the tree empty without any message.
    if (file.empty())
        return;
    const auto bytes = platform::readFileBytes(file);
    if (!bytes)
        return;
    const SelectionFile selection = readSelectionText(*bytes);
    // handles[i] is the tree handle of selection item i. `item.parent` must therefore name an
    // earlier item, because only earlier items have a handle yet.
    std::vector<int> handles;
    int lastRoot = 0;
    int lastOfLevel1 = 0;
    for (const SelectionItem& item : selection.items) {
        long data = 0;
        // The item's data is a 1-based index into fileEntries_, and headings keep 0. For example,
        // the third item with a file gets data 3, and fileOf reads fileEntries_[2].
        if (!item.file.empty()) {
            fileEntries_.push_back(item.file);
            data = static_cast<long>(fileEntries_.size());
        }
        const int parent = item.parent < 0 ? 0 : handles[static_cast<std::size_t>(item.parent)];
        const auto handle = tree_.insertItem(parent, item.text, data, item.file.empty() ? kClosedGroup : kForm);
        // A failed insert still pushes 0, which keeps handles aligned with the item indices; that
        // item's children are then inserted at the top level (parent 0).
        handles.push_back(handle ? *handle : 0);
        if (item.level == 0)
            lastRoot = handles.back();
        if (item.level == 1)
            lastOfLevel1 = handles.back();
    }
    // Only the last level-0 item in file order is sorted, expanded and shown as open; earlier
    // top-level headings stay closed.
    if (lastRoot != 0) {
        tree_.sortChildren(lastRoot).logIfFailed();
        tree_.expand(lastRoot, true).logIfFailed();
        tree_.setItemImage(lastRoot, kOpenGroup).logIfFailed();
    }
    // For a command-line selection, the last level-1 item is opened too, but only when it has
    // children, which a form entry never gets.
    if (fromCommandLine && lastOfLevel1 != 0 && tree_.hasChildren(lastOfLevel1)) {
        tree_.expand(lastOfLevel1, true).logIfFailed();
        tree_.setItemImage(lastOfLevel1, kOpenGroup).logIfFailed();
    }
    // One message covers every refused line: it names only the first one. For example, three
    // refused lines give "line N was left out (reason)." followed by "2 more lines were left out."
    if (selection.refusedLines > 0) {
        std::string text = file.filename().string() + ": line " + std::to_string(selection.firstRefusedLine) +
                           " was left out (" + selection.firstRefusedReason + ").";
        if (selection.refusedLines > 1) {
            text += "\n" + std::to_string(selection.refusedLines - 1) + " more lines were left out.";
        }
        ShowError(text);
    }
}

std::string FormulaManager::fileOf(int item) const {
    if (item == 0)
        return {};
    const auto data = tree_.itemData(item);
    // Headings (data 0), items without data and data beyond the list all give an empty name.
    if (!data || *data <= 0 || *data > static_cast<long>(fileEntries_.size()))
        return {};
    return fileEntries_[static_cast<std::size_t>(*data - 1)];
}

int FormulaManager::FormularAusBaumLaden() {
    const int selected = tree_.selectedItem();
    // Needs a selected item without children and a chosenFile_ from an earlier SelChanged; a
    // heading or empty selection does nothing.
    if (selected == 0 || tree_.hasChildren(selected) || chosenFile_.empty())
        return 0;
    const std::string path = joinPath(program_.document.document().settings.FormularOrdner, chosenFile_);
    // A cancelled save question or a failed load returns here, so the loaded mark stays on the
    // earlier entry.
    if (openFormPath(program_, owner_, path) == 0)
        return 0;
    // The earlier entry loses its mark before the new one gets it, so at most one entry shows
    // kLoadedForm.
    if (loadedEntry_ != 0)
        tree_.setItemImage(loadedEntry_, kForm).logIfFailed();
    loadedEntry_ = selected;
    tree_.setItemImage(selected, kLoadedForm).logIfFailed();
    if (formOpened)
        formOpened();
    return 1;
}

bool FormulaManager::isEntryOf(int item, const std::string& fileName) const {
    return platform::equalsNoCase(std::filesystem::path(fileOf(item)).filename().string(), fileName);
}

// The first item at or after `first` (its children included) whose file has that name, 0 when none.
int FormulaManager::entryOfFile(int first, const std::string& fileName) const {
    // Searches depth first: an item is checked before its children, and its children before its
    // later siblings. Starting at firstChild(0) therefore searches the whole tree in display
    // order.
    for (int item = first; item != 0; item = tree_.nextSibling(item)) {
        if (isEntryOf(item, fileName))
            return item;
        if (const int inside = entryOfFile(tree_.firstChild(item), fileName))
            return inside;
    }
    return 0;
}

void FormulaManager::followOpenForm() {
    const std::string& open = program_.document.FormularDateiName;
    // When the marked entry already has the open form's name, nothing changes, not even the
    // selection.
    if (loadedEntry_ != 0 && !open.empty() && isEntryOf(loadedEntry_, open))
        return;
    if (loadedEntry_ != 0)
        tree_.setItemImage(loadedEntry_, kForm).logIfFailed();
    // Only the file name is compared, not the directory, so the first entry in tree order with
    // that name is marked.
    loadedEntry_ = open.empty() ? 0 : entryOfFile(tree_.firstChild(0), open);
    if (loadedEntry_ != 0)
        tree_.setItemImage(loadedEntry_, kLoadedForm).logIfFailed();
    tree_.select(loadedEntry_).logIfFailed();
}

void FormulaManager::showInfo() {
    if (chosenFile_.empty())
        return;
    const std::string directory = program_.document.document().settings.FormularOrdner;
    // Reading another form's header goes through the open form's header values: they come back afterwards, so a
    // save of the open form keeps its own ID number and version.
    FormHeaderValues& header = formHeaderValues();
    const FormHeaderValues openHeader = header;
    // The values are read into the shared header; `info` is copied out before the header is
    // restored, because the restore overwrites them.
    const int read = FormularKopfLesen(directory, chosenFile_);
    const FormInfo info{joinPath(directory, chosenFile_), header.shownTitel,  header.shownBeschreib, header.shownGrosse,
                        header.FormularVersion,           header.FormularIdNr};
    header = openHeader;
    // A header that cannot be read shows nothing, but the open form's values have already been
    // restored at this point.
    if (read == 0)
        return;
    showFormInfo(owner_, info);
}

void FormulaManager::showContextMenu(int item, platform::ui::Point at) {
    // Load acts on the selected item, so the clicked item is selected before the menu opens.
    tree_.select(item).logIfFailed();
    platform::ui::Menu menu;
    menu.appendItem(command::kFormulaLoad, "Load");
    menu.appendItem(command::kFormulaInfo, "Info...");
    // `at` is in tree client coordinates, while the popup needs screen coordinates. For example, a
    // client rectangle with left 100 and at.x 20 places the menu at x 120.
    const platform::ui::Rect client = platform::ui::clientRectOnScreen(tree_);
    const int chosen = menu.trackPopup({client.left + at.x, client.top + at.y});
    if (chosen == command::kFormulaLoad)
        FormularAusBaumLaden();
    else if (chosen == command::kFormulaInfo)
        showInfo();
}

void FormulaManager::handle(TreeEvent event, int item, platform::ui::Point at) {
    switch (event) {
    case TreeEvent::SelChanged:
        // A heading yields an empty chosenFile_, which makes Load and Info do nothing.
        chosenFile_ = fileOf(item);
        break;
    case TreeEvent::Collapsed:
        tree_.setItemImage(item, kClosedGroup).logIfFailed();
        break;
    case TreeEvent::Expanded:
        // Children are sorted again on every expand, so entries added since the last expand take
        // their place too.
        tree_.sortChildren(item).logIfFailed();
        tree_.setItemImage(item, kOpenGroup).logIfFailed();
        break;
    case TreeEvent::DoubleClicked:
        FormularAusBaumLaden();
        break;
    case TreeEvent::Return: {
        const int selected = tree_.selectedItem();
        if (selected == 0)
            break;
        if (!tree_.hasChildren(selected)) {
            FormularAusBaumLaden();
            break;
        }
        // When the expanded state cannot be read, the item counts as collapsed and is opened.
        const auto open = tree_.isExpanded(selected);
        const bool opening = !(open && *open);
        tree_.expand(selected, opening).logIfFailed();
        // The toggle goes through the Expanded or Collapsed case so that sorting and the picture
        // match a mouse expand.
        handle(opening ? TreeEvent::Expanded : TreeEvent::Collapsed, selected, at);
        break;
    }
    case TreeEvent::RightClick: {
        const platform::ui::TreeHit hit = tree_.hitTest(at);
        // Only a click on the label of an item without children opens the menu; headings and empty
        // space get none.
        if (hit.item == 0 || !hit.onLabel || tree_.hasChildren(hit.item))
            break;
        showContextMenu(hit.item, at);
        break;
    }
    }
}

} // namespace host
