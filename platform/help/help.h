// Help for the suite's programs: F1, help buttons and legend buttons open the suite's HTML help pages in one help
// window of the suite.
//
//     help::showHelp("keilriem#context-11", "de");            // a page and a place in it
//     help::showHelp(help::contextTopic("keilriem", 11), "en");
//     help::showHelp("", "fr");                               // the contents
#pragma once

#include "platform/help/help_pages.h"

#include <filesystem>
#include <string_view>

namespace platform::help {

class HelpWindow;

// Shows the help window (made on first use) at `topic` in `language` (see findHelpPage) and brings it
// forward. It never shows an empty window: a missing topic shows the index and says so at the top, and when no
// pages are installed the window says that. Returns what it shows. The scripted driver sees the window as "help".
HelpPage showHelp(std::string_view topic, std::string_view language);

// The help pages' directory: <program directory>/help unless a test set another.
std::filesystem::path helpDirectory();
void setHelpDirectory(const std::filesystem::path& directory);

// The help window, or nullptr before the first showHelp.
HelpWindow* helpWindow();

} // namespace platform::help
