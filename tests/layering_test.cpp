// The layers of the tree: every quoted include points down or stays inside its own program, the libraries that
// must run without windows include no window or Qt headers, and the programs make folders only through
// platform/base/folders.h.
#include "tests/tree_sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tree::components;
using tree::isTestCode;
using tree::lines;
using tree::sourcesOfTheTree;
using tree::startsWith;

// Layers, bottom to top. Programs stand on platform, common and dblink only (and on their subsystem's common
// folder); host layers stand on everything below them.
enum class Layer { PlatformBase, Platform, Common, DbLink, HostModel, HostDraw, HostData, HostShell, Program };

// The place of a file in the layers: `violation` compares two places by `unit` first (the same
// unit skips the layer checks), then by `layer` in the enum's order, and for programs also by
// `subsystem`.
struct Place {
    Layer layer;
    std::string unit;      // "platform/base", "common", "engines/vbeltcalc", "engines/common/shell", ...
    std::string subsystem; // for programs and their subsystem's common folder: "engines", "results", ...
    // Set only for a unit inside a subsystem's common folder; `violation` lets any program of the
    // same subsystem include such a unit, but not a program of another subsystem.
    bool subsystemCommon = false;
};

// Where a file of the tree belongs; nothing for folders outside the layers (benchmarks, the tree-wide tests,
// data generators).
std::optional<Place> placeOf(const std::string& path) {
    const std::vector<std::string> c = components(path);
    // A path of one part, a file at the top of the tree, belongs to no layer.
    if (c.size() < 2)
        return std::nullopt;
    if (c[0] == "platform") {
        if (c[1] == "base")
            return Place{Layer::PlatformBase, c.size() > 3 && c[2] == "qt" ? "platform/base/qt" : "platform/base", ""};
        return Place{Layer::Platform, "platform/" + c[1], ""};
    }
    if (c[0] == "common")
        return Place{Layer::Common, c.size() > 2 && c[1] == "window" ? "common/window" : "common", ""};
    if (c[0] == "dblink")
        return Place{Layer::DbLink, "dblink", ""};
    if (c[0] == "host") {
        // Each named host folder is its own layer, in the enum's order. Any other folder under
        // host falls through to nothing, so includes from or to it are not checked.
        static const std::vector<std::pair<std::string, Layer>> hostLayers = {{"model", Layer::HostModel},
                                                                              {"draw", Layer::HostDraw},
                                                                              {"data", Layer::HostData},
                                                                              {"shell", Layer::HostShell}};
        for (const auto& [name, layer] : hostLayers)
            if (c[1] == name)
                return Place{layer, "host/" + name, ""};
        return std::nullopt;
    }
    if (c[0] == "startpanel")
        return Place{Layer::Program, "startpanel", "startpanel"};
    // The end-to-end runs of the three engines stand beside the engine programs, as the benchmarks do.
    if (c[0] == "engines" && c[1] == "engineruns")
        return std::nullopt;
    if (c[0] == "engines" || c[0] == "results" || c[0] == "addressbook" || c[0] == "dialogs") {
        // dialogs/framework/<program> and dialogs/plain/<program>: one level deeper.
        const size_t depth = c[0] == "dialogs" ? 2 : 1;
        // With depth 2, "dialogs/plain/CMakeLists.txt" has three parts and belongs to no unit,
        // while "dialogs/plain/a/a.cpp" gets the unit "dialogs/plain/a".
        if (c.size() <= depth + 1)
            return std::nullopt; // a subsystem's own CMakeLists.txt
        const std::string subsystem = c[0];
        std::string folder;
        // Joins the first depth+1 parts. For example, "engines/vbeltcalc/vbelt_main.cpp" gives
        // "engines/vbeltcalc".
        for (size_t i = 0; i <= depth; ++i)
            folder += (i ? "/" : "") + c[i];
        if (c[depth] == "common") {
            // Each library of the subsystem's common folder is its own unit.
            const std::string unit = c.size() > depth + 2 ? folder + "/" + c[depth + 1] : folder;
            return Place{Layer::Program, unit, subsystem, true};
        }
        // The subsystem is only the top folder, so the framework and plain dialog programs both
        // count as the subsystem "dialogs".
        return Place{Layer::Program, folder, subsystem};
    }
    return std::nullopt;
}

bool isTestHelper(const std::string& header) {
    // A folder named "testing" at any depth marks a test helper, whatever layer it lies in.
    for (const std::string& part : components(header))
        if (part == "testing")
            return true;
    return false;
}

// The belt data and solutions-file libraries that results tables and dialog programs share with the engines.
bool isSharedEngineData(const std::string& header) {
    return startsWith(header, "engines/common/vbeltdata/") || startsWith(header, "engines/common/ribbeddata/") ||
           startsWith(header, "engines/common/solutions/");
}

// The rooms of host/shell, bottom to top: the program's state; the dialogs, shared ones first and each kind
// standing on the kinds before it; the editing tools, the form view over them and the commands; the program
// ZERVOLAN. A room includes only rooms below it. Nothing for a file outside them (or a test helper).
std::optional<int> shellRoomRank(const std::string& path) {
    // A room's rank is its index here; a higher rank stands above a lower one.
    static const std::vector<std::string> rooms = {
        "program",        "dialogs/common", "dialogs/values",    "dialogs/archive", "dialogs/calls",
        "dialogs/editors", "dialogs/form",  "dialogs/elements", "dialogs/variables", "tools",
        "view",           "commands",       "zervolan"};
    const std::vector<std::string> c = components(path);
    if (c.size() < 4 || c[0] != "host" || c[1] != "shell")
        return std::nullopt;
    // Dialog rooms take two parts. For example, "host/shell/dialogs/form/form_dialogs.h" is
    // "dialogs/form", rank 6. A file lying directly in host/shell/dialogs gets "dialogs", which is
    // not listed, and so has no rank.
    const std::string room = c[2] == "dialogs" && c.size() > 4 ? c[2] + "/" + c[3] : c[2];
    for (std::size_t rank = 0; rank < rooms.size(); ++rank)
        if (rooms[rank] == room)
            return static_cast<int>(rank);
    return std::nullopt;
}

// The generated ids of a dialog's controls, which only the shell (and the programs) that show dialogs use.
bool isDialogIds(const std::string& header) { return startsWith(header, "dialog_ids/"); }

// Why `file` may not include `header`; empty when it may.
std::string violation(const std::string& file, const std::string& header) {
    // Checked before the file's place is known, so this rule also holds for files outside the
    // layers. Only test code and benchmarks may include test helpers.
    if (isTestHelper(header) && !isTestCode(file) && !startsWith(file, "bench/"))
        return "a test helper outside the tests";
    const std::optional<Place> from = placeOf(file);
    // Only the host layers from model up to, but not including, shell are kept from a dialog's
    // ids. Programs, the shell and code below the host are not checked here.
    if (from && isDialogIds(header) && from->layer >= Layer::HostModel && from->layer < Layer::HostShell &&
        !isTestCode(file))
        return "a dialog's ids below the shell";
    const std::optional<Place> to = placeOf(header);
    // An include whose file or header lies outside the layers is allowed.
    if (!from || !to)
        return {};
    // Inside one unit only the order of the shell's rooms matters. For example, program (rank 0)
    // including dialogs/common (rank 1) is refused, while the reverse is allowed. Test code may
    // include any room.
    if (from->unit == to->unit) {
        const std::optional<int> fromRoom = shellRoomRank(file);
        const std::optional<int> toRoom = shellRoomRank(header);
        if (fromRoom && toRoom && *toRoom > *fromRoom && !isTestCode(file))
            return "a room of the shell above";
        return {};
    }
    // The test helpers of the platform serve the tests of every layer, the lowest included.
    if (isTestHelper(header) && isTestCode(file) && to->layer <= Layer::Platform)
        return {};
    if (from->layer == Layer::Program) {
        if (to->layer == Layer::Program) {
            if (to->subsystemCommon && to->subsystem == from->subsystem)
                return {};
            // The "/" appended keeps "engines/timingcalc" from counting as a parent of a sibling
            // folder whose name merely starts with the same letters.
            if (startsWith(from->unit, to->unit + "/") || startsWith(to->unit, from->unit + "/"))
                return {}; // a program's own subfolders (engines/timingcalc/ruriveri)
            // Results tables and dialog programs may use the shared belt data and solutions files,
            // but nothing else of the engines' common folder, such as its shell.
            if ((from->subsystem == "results" || from->subsystem == "dialogs") && isSharedEngineData(header))
                return {};
            return "a sibling program or another subsystem";
        }
        // Anything above DbLink is a host layer. Platform, common and dblink are open to programs.
        if (to->layer > Layer::DbLink)
            return "the host, which programs never stand on";
        return {};
    }
    // Layers outside the programs may include only their own layer or a lower one, by the enum's
    // order.
    if (to->layer > from->layer)
        return "a layer above";
    // Two units of one layer may include each other, except these two cases. The Qt or window part
    // may include its core; only the reverse is refused.
    if (to->layer == from->layer) {
        if (from->layer == Layer::PlatformBase && to->unit == "platform/base/qt")
            return "the Qt helpers from the core of platform/base";
        if (from->layer == Layer::Common && to->unit == "common/window" && from->unit == "common")
            return "the window part of common from its core";
    }
    return {};
}

// Libraries that must build without windows (and, except where noted, without any Qt header).
bool mustStayWithoutWindows(const std::string& file) {
    // Prefixes end in "/", so a folder whose name only starts with one of these names is not
    // caught.
    static const std::vector<std::string> prefixes = {"platform/base/",
                                                      "common/",
                                                      "host/model/",
                                                      "engines/common/shell/",
                                                      "engines/common/pricefiles/",
                                                      "engines/common/vbeltdata/",
                                                      "engines/common/ribbeddata/",
                                                      "engines/common/solutions/",
                                                      "engines/vbeltcalc/design/",
                                                      "engines/ribbedcalc/design/",
                                                      "engines/timingcalc/ruriveri/"};
    // Tested before the prefixes, because these two folders also start with "platform/base/" and
    // "common/".
    if (startsWith(file, "platform/base/qt/") || startsWith(file, "common/window/"))
        return false;
    if (isTestCode(file))
        return false;
    for (const std::string& prefix : prefixes)
        if (startsWith(file, prefix))
            return true;
    return false;
}

std::string windowViolation(const std::string& file, const std::string& header, bool systemHeader) {
    if (!mustStayWithoutWindows(file))
        return {};
    // Only the system headers are checked against the Qt naming. Any header in angle brackets
    // starting with "Q" counts, so a library without windows may not include Qt headers of any
    // kind.
    if (systemHeader && header.size() > 1 && header[0] == 'Q')
        return "a Qt header in a library without windows";
    // Quoted headers are refused when they come from the folders that draw or open windows, or
    // from the Qt helpers.
    if (!systemHeader && (startsWith(header, "platform/ui/") || startsWith(header, "platform/canvas/") ||
                          startsWith(header, "common/window/") || startsWith(header, "platform/base/qt/")))
        return "a window or Qt header in a library without windows";
    return {};
}

// Every folder the programs make goes through makeFolder's file, which makes it exclusively and shares it with
// the group of a shared folder; test code, benchmarks and fuzz targets make scratch folders of their own.
bool mayMakeFolders(const std::string& file) {
    // Benchmarks and fuzz targets count here, though not every test in this file lets them off.
    return file == "platform/base/folders.cpp" || isTestCode(file) || startsWith(file, "bench/") ||
           startsWith(file, "fuzz/");
}

// What makes a folder in a line of code (its comment left out); empty when nothing does.
std::string folderMaking(const std::string& line) {
    // The "\b" before each name still matches "::mkdir" and "QDir().mkpath", but not "mkdirName".
    // "\s*" allows "mkdir (". A name must be followed by "(", so "create_directory_symlink" does
    // not match.
    static const std::regex pattern(
        R"(\b(mkdir|mkdirat|mkdtemp|mkpath|create_directory|create_directories)\s*\(|\bQTemporaryDir\b)");
    // Everything from the first "//" on is dropped, so a name that appears only in a comment is
    // not found.
    const std::string code = line.substr(0, line.find("//"));
    // A cheap substring test first; the regex runs only on lines that could match.
    if (code.find("mk") == std::string::npos && code.find("create_director") == std::string::npos &&
        code.find("QTemporaryDir") == std::string::npos)
        return {};
    std::smatch match;
    if (!std::regex_search(code, match, pattern))
        return {};
    // The function names are captured by group 1. QTemporaryDir is matched outside that group, so
    // the whole match is returned for it.
    return match[1].matched ? match[1].str() : match[0].str();
}

struct Include {
    std::string header;
    bool system;
    int line;
};

std::vector<Include> includesOf(const fs::path& file) {
    // Group 1 is the opening delimiter, which tells a system header from a quoted one; group 2 is
    // the header's name. The "^\s*#" anchor skips includes that stand in a comment.
    static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Lines are counted from 1, so a fault names the line as an editor shows it.
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, pattern))
            found.push_back({match[2].str(), match[1].str() == "<", number});
    }
    return found;
}

// The rules checked on fixed pairs of file and header, so that a change to `violation` or
// `windowViolation` shows up here before it is checked against the whole tree.
TEST(Layering, RulesOnKnownCases) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"host/model/record_store.cpp", "platform/base/paths.h", true},
        {"host/model/record_store.cpp", "common/message_sink.h", true},
        {"host/model/record_store.cpp", "host/shell/dialogs/common/error_box.h", false},
        {"host/shell/dialogs/common/error_box.cpp", "host/model/user_messages.h", true},
        {"host/shell/dialogs/archive/archive_dialogs.cpp", "host/shell/program/host_program.h", true},
        {"host/shell/program/host_program.cpp", "host/shell/dialogs/common/login_dialogs.h", false},
        {"host/shell/dialogs/common/login_dialogs.cpp", "host/shell/program/host_program.h", true},
        {"host/shell/dialogs/common/shell_dialogs.cpp", "host/shell/commands/language_file_dialogs.h", false},
        {"host/shell/dialogs/common/dialog_utilities.cpp", "host/shell/dialogs/form/form_dialogs.h", false},
        {"host/shell/dialogs/variables/link_dialog.cpp", "host/shell/dialogs/form/form_dialogs.h", true},
        {"host/shell/dialogs/form/form_dialogs.cpp", "host/shell/dialogs/variables/variable_dialogs.h", false},
        {"host/shell/program/host_document.cpp", "host/shell/view/form_view.h", false},
        {"host/shell/view/form_view.cpp", "host/shell/tools/marking_tools.h", true},
        {"host/shell/tools/marking_tools.cpp", "host/shell/view/form_view.h", false},
        {"host/shell/view/form_button_services.cpp", "host/shell/commands/print_commands.h", false},
        {"host/shell/commands/window_commands.h", "host/shell/view/form_view.h", true},
        {"host/data/archive_search.cpp", "dialog_ids/DGL_DBS_SUCHEN.h", false},
        {"host/data/tests/archive_search_test.cpp", "dialog_ids/DGL_DBS_SUCHEN.h", true},
        {"host/shell/dialogs/archive/archive_search_dialogs.cpp", "dialog_ids/DGL_DBS_SUCHEN.h", true},
        {"host/shell/commands/form_commands.cpp", "host/shell/zervolan/host_main_window.h", false},
        {"host/shell/zervolan/host_main_window.cpp", "host/shell/commands/form_commands.h", true},
        {"host/shell/dialogs/common/tests/wait_box_test.cpp", "host/shell/commands/form_commands.h", true},
        {"common/message_file.cpp", "host/model/record_store.h", false},
        {"common/message_file.cpp", "common/window/centring.h", false},
        {"common/window/centring.cpp", "common/message_sink.h", true},
        {"common/message_file.cpp", "dblink/dblink.h", false},
        {"platform/base/paths.cpp", "platform/ui/dialog.h", false},
        {"platform/base/paths.cpp", "platform/base/qt/qt_text.h", false},
        {"platform/ui/dialog.cpp", "platform/base/qt/qt_text.h", true},
        {"platform/ui/dialog.cpp", "common/message_sink.h", false},
        {"engines/vbeltcalc/vbelt_main.cpp", "engines/common/shell/inputs.h", true},
        {"engines/vbeltcalc/vbelt_main.cpp", "engines/timingcalc/timing_main.h", false},
        {"engines/vbeltcalc/vbelt_main.cpp", "host/model/record_store.h", false},
        {"engines/timingcalc/timing_main.cpp", "engines/timingcalc/ruriveri/timing_design.h", true},
        {"engines/common/shell/input_reader.cpp", "engines/common/vbeltdata/vbelt_units.h", true},
        {"results/vbtable/solutions.cpp", "engines/common/solutions/solution_file.h", true},
        {"results/vbtable/solutions.cpp", "engines/common/shell/inputs.h", false},
        {"results/vbtable/solutions.cpp", "results/tbtable/solutions.h", false},
        {"results/vbtable/solutions.cpp", "results/common/table.h", true},
        {"dialogs/plain/a/a.cpp", "dialogs/plain/b/b.h", false},
        {"engines/common/shell/input_reader.cpp", "common/testing/test_exchange.h", false},
        {"engines/common/shell/tests/input_reader_test.cpp", "common/testing/test_exchange.h", true},
        {"bench/vbelt_design_bench.cpp", "engines/vbeltcalc/design/vbelt_design.h", true},
        {"platform/base/tests/paths_test.cpp", "platform/testing/temp_dir.h", true},
        {"engines/engineruns/engine_scripted.cpp", "engines/vbeltcalc/vbelt_main.h", true},
    };
    // Each case expects an empty reason exactly when the include is allowed.
    for (const Case& c : cases)
        EXPECT_EQ(violation(c.file, c.header).empty(), c.allowed) << c.file << " -> " << c.header;
    EXPECT_FALSE(windowViolation("host/model/form_file.cpp", "QWidget", true).empty());
    EXPECT_FALSE(windowViolation("engines/timingcalc/ruriveri/x.cpp", "platform/ui/dialog.h", false).empty());
    // Only the ruriveri subfolder of the timing engine must do without windows; the rest of that
    // program may use dialogs.
    EXPECT_TRUE(windowViolation("engines/timingcalc/power_entry_dialog.cpp", "platform/ui/dialog.h", false).empty());
}

TEST(Layering, FolderMakingOnKnownCases) {
    struct Case {
        const char* line;
        const char* found;
    };
    const Case cases[] = {
        {"    if (::mkdir(path.c_str(), 0777) == 0)", "mkdir"},
        {"    std::filesystem::create_directories(dir / \"RESULTAT\");", "create_directories"},
        {"    fs::create_directory(dir, ec);", "create_directory"},
        {"    if (!::mkdtemp(pattern.data()))", "mkdtemp"},
        {"    QDir().mkpath(folder);", "mkpath"},
        {"    QDir(parent).mkdir (name);", "mkdir"},
        {"    QTemporaryDir scratch;", "QTemporaryDir"},
        {"    fs::create_directory_symlink(target, link);", ""},
        {"    const Status made = makeFolder(dir); // not mkdir(dir)", ""},
        {"    std::string mkdirName = \"x\";", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folderMaking(c.line), c.found) << c.line;
    EXPECT_TRUE(mayMakeFolders("platform/base/folders.cpp"));
    EXPECT_TRUE(mayMakeFolders("host/model/tests/form_file_test.cpp"));
    EXPECT_TRUE(mayMakeFolders("bench/form_file_bench.cpp"));
    EXPECT_FALSE(mayMakeFolders("platform/base/program_dir.cpp"));
    EXPECT_FALSE(mayMakeFolders("platform/mail/mail.cpp"));
}

// Every fault is collected before the single expectation, so one run lists all of them with file
// and line.
TEST(Layering, EveryIncludeOfTheTreeKeepsToItsLayer) {
    std::vector<std::string> faults;
    for (const auto& [file, path] : sourcesOfTheTree()) {
        for (const Include& include : includesOf(path)) {
            // System headers skip the layer rules, since their names are not paths of the tree;
            // they still meet the window rule.
            std::string why = include.system ? std::string() : violation(file, include.header);
            if (why.empty())
                why = windowViolation(file, include.header, include.system);
            if (!why.empty())
                faults.push_back(file + ":" + std::to_string(include.line) + " includes " + include.header + " (" +
                                 why + ")");
        }
    }
    EXPECT_TRUE(faults.empty()) << lines(faults);
}

TEST(Layering, OnlyMakeFoldersFileMakesFolders) {
    // Files that `mayMakeFolders` accepts are let off. For every other line, the check returns the
    // reason, or empty when the line makes no folder.
    const std::vector<std::string> faults = tree::linesFound(mayMakeFolders, [](const std::string&, const std::string& line) {
        const std::string made = folderMaking(line);
        return made.empty() ? made : "makes a folder with " + made;
    });
    EXPECT_TRUE(faults.empty()) << "Folders are made through makeFolder (platform/base/folders.h):\n"
                                << lines(faults);
}

} // namespace
