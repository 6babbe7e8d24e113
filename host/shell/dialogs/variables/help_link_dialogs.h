// The choosers of a help button (WD_HELP_AUFRUF: help file, index, caption and the variable the help depends
// on) and of a status switch (DLG_V_STATUS_UMSCHALTER: a status file *.STA and its caption).
#pragma once

#include "host/model/record_store.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// `HelpLinkRequest`: kept for the whole run; the choosers start from it.
struct HelpLinkRequest {
    std::string Directory; // empty: the form directory
    std::string FileName;
    std::string Caption;
    int Index = 0;
    ObjNr Variable = 0;
};
HelpLinkRequest& helpLinkRequest();

// The help names the suite's own help knows ("KEILRIEM.HLP" for its page keilriem), from the help pages in
// `helpDirectory`.
std::vector<std::string> suiteHelpNames(const std::filesystem::path& helpDirectory);

// WD_HELP_AUFRUF: 1 with `request` filled after OK, 0 after Cancel.
int runHelpLinkDialog(const platform::ui::Window* owner, HelpLinkRequest& request);
// DLG_V_STATUS_UMSCHALTER: 1 with `Directory`, `FileName` and `Caption` filled after OK, 0 after Cancel.
int runStatusSwitchDialog(const platform::ui::Window* owner, HelpLinkRequest& request);

} // namespace host
