// The archive dialog `CDatabaseDialog`: the list of stored calculations (at first the user's own), with Load,
// View, Search, Info, Print and, in master mode, Erase.
#pragma once

#include "host/data/archive_store.h"
#include "platform/ui/dialog.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace host {

// One list line: "%06ld  %-5.5s %-20.20s %-15.15s %-15.15s %-11.11s %2s" (printed "J" or "N").
std::string archiveListLine(const ArchiveListRow& row);
// The header line over the list: ID No., User, form title, the labels of texts 1..3 and " GD".
std::string archiveListHeader(const std::array<std::string, 6>& labels);

// What the archive dialog works with.
struct ArchiveListSetup {
    std::string user;                  // `BenutzerName`
    bool masterMode = false;           // Erase is offered in master mode only
    std::filesystem::path programDirectory;
    std::filesystem::path pictureDirectory; // where the page-image files lie
    // Loads the calculation of that id into the host: true when loaded (the dialog ends with OK).
    std::function<bool(long archiveId, const platform::ui::Window* owner)> load;
    // View and Print of the calculation's pages.
    std::function<void(long archiveId, const platform::ui::Window* owner)> view;
    std::function<void(long archiveId, const platform::ui::Window* owner)> print;
};

// Runs the dialog over the installed archive: 1 when a calculation was loaded, else 0.
int runArchiveListDialog(const platform::ui::Window* owner, const ArchiveListSetup& setup);

} // namespace host
