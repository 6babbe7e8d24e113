// The texts the suite's programs show hold no UTF-8 read as Latin-1: the host's menus, every dialog template,
// message file, machine list and help page of the installed suite, and the project forms' sources and
// translation tables.
#include "host/shell/zervolan/main_bars.h"
#include "platform/base/encoding.h"
#include "platform/testing/mojibake.h"
#include "platform/ui/menu.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

enum class Encoding { Utf8, Cp1252 };

struct TextFiles {
    fs::path folder;
    std::vector<std::string> extensions;
    Encoding encoding;
};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lines of `text` (in Windows-1252) that look like UTF-8 read as Latin-1, each with its line number.
std::string mojibakeLines(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::string found;
    for (int number = 1; std::getline(lines, line); ++number)
        if (platform::testing::holdsUtf8ReadAsLatin1(line))
            found += "  " + std::to_string(number) + ": " + platform::cp1252ToUtf8(line) + "\n";
    return found;
}

TEST(ProgramTexts, HostMenusHoldNoUtf8ReadAsLatin1) {
    platform::ui::testing::testApplication();
    platform::ui::Menu bar(platform::ui::Menu::Kind::Bar);
    const std::vector<int> ids = buildMainMenu(bar);
    ASSERT_FALSE(ids.empty());
    bool umlautSeen = false;
    for (int id : ids) {
        const auto text = bar.itemText(id);
        ASSERT_TRUE(text) << id;
        EXPECT_FALSE(platform::testing::holdsUtf8ReadAsLatin1(*text)) << id << ": " << platform::cp1252ToUtf8(*text);
        umlautSeen = umlautSeen || text->find('\xFC') != std::string::npos;
    }
    // "Grenzwerte prüfen" keeps its German text, as one Windows-1252 byte.
    EXPECT_TRUE(umlautSeen);
}

TEST(ProgramTexts, InstalledAndFormTextsHoldNoUtf8ReadAsLatin1) {
    const fs::path suite(SUITE_BUILD_DIR);
    const fs::path forms = fs::path(SUITE_SOURCE_DIR) / "data" / "forms";
    const TextFiles kinds[] = {
        {suite, {".dlg"}, Encoding::Utf8},           {suite / "help", {".html"}, Encoding::Utf8},
        {suite, {".txt", ".tab"}, Encoding::Cp1252}, {suite / "FORMULAR", {".dta"}, Encoding::Cp1252},
        {forms, {".form", ".txt"}, Encoding::Utf8},
    };
    int checked = 0;
    for (const TextFiles& kind : kinds) {
        ASSERT_TRUE(fs::is_directory(kind.folder)) << kind.folder;
        for (const auto& entry : fs::recursive_directory_iterator(kind.folder)) {
            const std::string extension = lower(entry.path().extension().string());
            if (!entry.is_regular_file() ||
                std::find(kind.extensions.begin(), kind.extensions.end(), extension) == kind.extensions.end())
                continue;
            // The suite's own folders hold only what the build put there; files written by runs are not texts
            // of a program.
            if (kind.folder == suite && entry.path().parent_path() != suite)
                continue;
            std::string text = contents(entry.path());
            if (kind.encoding == Encoding::Utf8) {
                ASSERT_TRUE(platform::isValidUtf8(text)) << entry.path();
                text = platform::utf8ToCp1252(text);
            }
            EXPECT_EQ(mojibakeLines(text), "") << entry.path();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace host
