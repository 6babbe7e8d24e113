// Reading the machine-type lists.
#include "dialogs/plain/common/machine_list.h"

#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace dialogs::plain {
namespace {

// Longest piece a line is cut into. A 450-byte line gives pieces of 199, 199 and 52 bytes, and
// each piece is its own entry.
constexpr size_t kPieceBytes = 199;

// The lines of a text as a 200-byte line buffer reads them: line ends removed, long lines in pieces.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> result;
    // Each newline ends one line. Text after the last newline still gives a line, and a final
    // newline adds no empty one. An empty line between two newlines gives one empty entry, because
    // the do-while runs once. Example: "a\r\n\nb" gives "a", "", "b".
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        const bool hadEnd = end != std::string_view::npos;
        text = hadEnd ? text.substr(end + 1) : std::string_view{};
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        do {
            result.emplace_back(line.substr(0, kPieceBytes));
            line = line.size() > kPieceBytes ? line.substr(kPieceBytes) : std::string_view{};
        } while (!line.empty());
    }
    return result;
}

// Driving classes are parsed as decimals and truncated toward zero: "3.7" gives 3 and "-2.9" gives
// -2. A non-finite value, or one beyond 2e9, gives 0, which keeps the cast inside int's range.
// Driven classes go through atoiC.
int classNumber(std::string_view text, MachineListKind kind) {
    if (kind == MachineListKind::Driving) {
        const double value = platform::atofC(text);
        if (!std::isfinite(value) || std::fabs(value) > 2e9)
            return 0;
        return static_cast<int>(std::trunc(value));
    }
    return platform::atoiC(text);
}

} // namespace

std::vector<MachineEntry> parseMachineList(std::string_view text, MachineListKind kind) {
    std::vector<MachineEntry> entries;
    const std::vector<std::string> all = lines(text);
    // Starting at index 3 skips the three header lines, so a text of three lines or fewer gives no
    // entries. Each piece of a long line counts as a line here.
    for (size_t k = 3; k < all.size(); ++k) {
        const std::string& line = all[k];
        const size_t blank = line.find(' ');
        if (blank == std::string::npos)
            continue;
        std::string name = line.substr(0, blank);
        // A tab before the first blank shortens the name: "Motor\tA 2" gives the name "Motor" and
        // the class text "2".
        if (const size_t tab = name.find('\t'); tab != std::string::npos)
            name.resize(tab);
        entries.push_back({name, classNumber(std::string_view(line).substr(blank + 1), kind)});
    }
    return entries;
}

std::vector<MachineEntry> readMachineList(const std::filesystem::path& file, MachineListKind kind) {
    std::error_code ec;
    // The error_code overload keeps current_path from throwing. An unresolvable path or an
    // unreadable file gives an empty list.
    const auto resolved = platform::resolveExisting(file.string(), std::filesystem::current_path(ec));
    if (!resolved)
        return {};
    const auto text = platform::readFileBytes(*resolved);
    if (!text)
        return {};
    return parseMachineList(text.value(), kind);
}

// Codes 0 and 40 use the unprefixed antrieb/abtrieb names. Every other code builds prefix plus
// antri/abtri, so 36 gives "FORMULAR/fr_antri.dta" and an unknown code such as 7 keeps "en_".
MachineListFiles machineListFiles(int languageCode) {
    const char* prefix = "en_";
    switch (languageCode) {
    case 0:
    case 40:
        return {"FORMULAR/antrieb.dta", "FORMULAR/abtrieb.dta"};
    case 36:
        prefix = "fr_";
        break;
    case 109:
        prefix = "sp_";
        break;
    case 112:
        prefix = "sv_";
        break;
    default:
        break;
    }
    return {std::string("FORMULAR/") + prefix + "antri.dta", std::string("FORMULAR/") + prefix + "abtri.dta"};
}

} // namespace dialogs::plain
