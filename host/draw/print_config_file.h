// The printer configuration file (`DruckKonfigDatei`): which pages are printed one to a portrait sheet and
// which two to a landscape sheet, and the copies. Line 1 is a title and is never read as a section.
//
//   Druckkonfiguration
//   [Hoch]
//   1 3
//   [Quer]
//   5 6 7
//   [Count]
//   2
#pragma once

#include "host/draw/form_printing.h"
#include "platform/base/result.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

using platform::Error;
using platform::Result;
using platform::Status;

struct PrintConfig {
    std::array<int, PrintSettings::kMaxSeiten> portrait{}; // 0 = no page
    std::array<int, PrintSettings::kMaxSeiten> landscape{};
    int copies = 1;
};

// Reads the file's text. Fails after the message it shows: 262 when a section's data line is missing or the
// text is empty, 380 for a page number outside 0..10 (`path` names the file in the messages).
Result<PrintConfig> readPrintConfig(std::string_view text, const std::string& path);
// Reads the file at `path`; a file that cannot be opened shows 262.
Result<PrintConfig> readPrintConfigFile(const std::filesystem::path& path);

// The summary shown before printing: message 378 with the portrait pages ("-" for none), then 379 with the
// landscape pages when there are any.
std::string summarizePrintConfig(const PrintConfig& config);

enum class PrintConfigPass { Portrait, Landscape };
// The settings of one pass, taken from `base` with the pass's pages chosen, its range from the smallest to the
// largest of them, the copies of the file and two pages to a sheet for the landscape pass; nothing when the
// pass has no page.
std::optional<PrintSettings> printConfigSettings(const PrintConfig& config, PrintConfigPass pass,
                                                 const PrintSettings& base);

} // namespace host
