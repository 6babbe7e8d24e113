// Every change to the file system goes through platform/base, which walks the way to the file and makes the change
// in the folder the walk judged: no code outside it removes, renames, copies, makes, opens for writing or changes
// the permissions of a file by its path. Test code, benchmarks and fuzz targets are outside the rule; a place that
// must stay is named below with its reason.
#include "tests/tree_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// Places outside platform/base that change files by path on purpose: the file and what it uses there.
struct KeptPlace {
    // Path from the source root with '/' separators, compared exactly with the relative generic
    // paths that tree::linesFound passes to the fault check.
    const char* file;
    // Must equal, word for word, a string that pathChange returns (such as "std::ofstream");
    // otherwise kept never matches it and EveryKeptPlaceStillNeedsToBeKept fails for it.
    const char* change;
    // Only printed, in the failure message of EveryKeptPlaceStillNeedsToBeKept.
    const char* reason;
};

// kept matches file and change as a pair, so a file using two kinds of change needs one entry for
// each.
const KeptPlace kKeptPlaces[] = {
    {"platform/ui/scripted_driver.cpp", "std::ofstream",
     "the scripted driver's own log and its list of used steps, in files the test names"},
    {"platform/ui/scripted_driver.cpp", "a Qt image's save", "a picture a test's script asks for, where it names"},
    {"platform/ui/window_driver.cpp", "std::ofstream", "the scripted driver's log of a frame window's steps"},
    {"platform/ui/window_driver.cpp", "a Qt image's save", "a picture a test's script asks for, where it names"},
};

// Whether the call that opens at `open` (the index of its '(') has one argument only.
bool oneArgument(const std::string& code, std::size_t open) {
    // Counts open parentheses from `open`, so only a comma at depth 1 separates the call's own
    // arguments. For "std::remove(name.c_str())" depth goes 1, 2, 1, 0, giving true; for
    // "std::remove(h.begin(), h.end(), x)" the comma after h.begin() comes at depth 1, giving
    // false.
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return true;
        else if (c == ',' && depth == 1)
            return false;
    }
    // A call whose closing ')' is not on this line is taken as having one argument.
    return true;
}

// What changes a file by its path in a line of code (its comment left out); empty when nothing does.
std::string pathChange(const std::string& line) {
    // Everything from the first "//" on is dropped, so a call named in a trailing comment, as in
    // the removeFile case, is not counted.
    const std::string code = line.substr(0, line.find("//"));
    // Most lines name none of these, and the patterns below are slow.
    static const char* const kWords[] = {"remove", "rename", "copy",  "create_", "permissions", "resize_file",
                                         "unlink", "mkdir",  "rmdir", "link",    "truncate",    "chmod",
                                         "chown",  "utime",  "mkfifo", "mknod",  "creat",       "mkstemp",
                                         "mkostemp", "mkdtemp", "tmpfile", "open", "fstream",   "QFile",
                                         "QSaveFile", "QTemporaryFile", "QImageWriter", "QPdfWriter", "QLockFile",
                                         "QDir", ".save"};
    // Preprocessor lines such as "#include <QFile>" return empty here. Each pattern below is
    // reached only if its word is in kWords: "creat" covers O_CREAT, "fstream" covers ofstream and
    // "open" covers fopen. A new pattern needs its word added here too.
    if (code.starts_with("#") || std::none_of(std::begin(kWords), std::end(kWords), [&](const char* word) {
            return code.find(word) != std::string::npos;
        }))
        return {};
    // Holds the groups of the latest search, so each branch reads it straight after its own
    // regex_search.
    std::smatch match;
    // Only these four namespace spellings count, and the result is always spelled
    // "std::filesystem::…", so "fs::remove_all" is reported as "std::filesystem::remove_all".
    static const std::regex filesystemCall(
        R"(\b(?:std::filesystem|std::experimental::filesystem|fs|filesystem)::(remove_all|remove|rename|copy_file|copy_symlink|copy|create_directories|create_directory_symlink|create_directory|create_hard_link|create_symlink|permissions|resize_file)\s*\()");
    if (std::regex_search(code, match, filesystemCall))
        return "std::filesystem::" + match[1].str();
    // Needs an explicit leading "::" that does not follow a word character, '.', '>' or ':', so
    // "RecentFileList::remove(" and member calls pass.
    static const std::regex systemCall(
        R"((?:^|[^\w:.>])::(unlinkat|unlink|renameat2|renameat|rename|remove|mkdirat|mkdir|rmdir|linkat|link|symlinkat|symlink|truncate|fchmodat|chmod|fchownat|lchown|chown|utimensat|utimes|utime|mkfifo|mknod|creat)\s*\()");
    if (std::regex_search(code, match, systemCall))
        return "::" + match[1].str();
    // Bare names count only for these calls; unlink, remove and rename without "::" are left to
    // other rules, so "remove(dialog);" and "void unlink(Objekt* o)" give nothing.
    static const std::regex bareSystemCall(
        R"((?:^|[^\w:.>])(mkdir|creat|mkfifo|mknod|mkstemp|mkostemp|mkdtemp|tmpfile)\s*\()");
    if (std::regex_search(code, match, bareSystemCall))
        return match[1].str();
    static const std::regex standardRemove(R"(\bstd::(remove|rename)\s*\()");
    // std::remove with more than one argument is the <algorithm> one and is skipped; std::rename
    // always counts. position plus length minus one is the index of the '(' that ends the match.
    if (std::regex_search(code, match, standardRemove) &&
        (match[1] == "rename" || oneArgument(code, static_cast<std::size_t>(match.position(0) + match.length(0) - 1))))
        return "std::" + match[1].str();
    // The same character class keeps out "::shm_open" and "Connection::open". A plain open is
    // reported only when a writing O_ flag appears anywhere on the line, so the O_RDONLY |
    // O_DIRECTORY open passes.
    static const std::regex openCall(R"((?:^|[^\w:.>])(?:::)?(open|openat|open64)\s*\()");
    static const std::regex writingFlag(R"(\bO_(CREAT|WRONLY|RDWR|TRUNC|APPEND)\b)");
    if (std::regex_search(code, openCall) && std::regex_search(code, writingFlag))
        return "open for writing";
    // Any ofstream is reported, whatever its mode; "ifstream" does not match because there is no
    // word boundary before "ofstream" in it.
    static const std::regex outputStream(R"(\bofstream\b)");
    if (std::regex_search(code, outputStream))
        return "std::ofstream";
    static const std::regex stream(R"(\bfstream\b)");
    static const std::regex writingMode(R"(ios(_base)?::(out|app|trunc)\b)");
    static const std::regex readingMode(R"(ios(_base)?::in\b)");
    // An fstream that also names ios::in (read-write) passes, as the in | out | binary case shows;
    // only output-only modes count.
    if (std::regex_search(code, stream) && std::regex_search(code, writingMode) && !std::regex_search(code, readingMode))
        return "std::fstream for writing";
    // Looks for the first quoted literal after the '(' that contains w, a or '+', staying within
    // the statement; "rb" has none of them.
    static const std::regex writingFopen(R"(\bf(?:re)?open(?:64)?\s*\([^;]*"[^"]*[wa+][^"]*")");
    if (std::regex_search(code, writingFopen))
        return "fopen for writing";
    // The trailing \b keeps out QFileDialog. The lookahead lets the static QFile::encodeName,
    // decodeName and exists through.
    static const std::regex qtWriter(
        R"(\b(QFile|QSaveFile|QTemporaryFile|QImageWriter|QPdfWriter|QLockFile)\b(?!::(?:encodeName|decodeName|exists)\b))");
    if (std::regex_search(code, match, qtWriter))
        return match[1].str();
    // QDir anywhere earlier on the line, followed later by one of these changing calls, e.g.
    // "QDir(folder).removeRecursively()".
    static const std::regex qtFolderChange(
        R"(\bQDir\b.*\.(remove|rename|rmdir|removeRecursively|mkdir|mkpath)\s*\()");
    if (std::regex_search(code, match, qtFolderChange))
        return "QDir::" + match[1].str();
    // Requires the first argument to start as a string, so "painter.save();" passes.
    static const std::regex imageSave(R"(\.save\s*\(\s*(QString|QStringLiteral|QLatin1String|"))");
    if (std::regex_search(code, imageSave))
        return "a Qt image's save";
    return {};
}

// Whether `file` may change files by path: platform/base, which walks the way itself, and test code, benchmarks and
// fuzz targets, which work in scratch folders of their own.
bool mayChangeByPath(const std::string& file) {
    // Prefixes end in '/', so a sibling folder such as "platform/basement" is not exempt;
    // engines/engineruns is exempt through tree::isTestCode.
    return tree::startsWith(file, "platform/base/") || tree::isTestCode(file) || tree::startsWith(file, "bench/") ||
           tree::startsWith(file, "fuzz/");
}

// True only for an exact file and change pair listed in kKeptPlaces.
bool kept(const std::string& file, const std::string& change) {
    for (const KeptPlace& place : kKeptPlaces)
        if (file == place.file && change == place.change)
            return true;
    return false;
}

TEST(PathChanges, KnownCases) {
    struct Case {
        const char* line;
        const char* found;
    };
    // Each line goes with the exact string pathChange must return; empty means the line must not
    // count.
    const Case cases[] = {
        {"    std::filesystem::remove(dataPath, error);", "std::filesystem::remove"},
        {"        fs::remove_all(folder, ignored);", "std::filesystem::remove_all"},
        {"    std::filesystem::rename(partial, request.target, error);", "std::filesystem::rename"},
        {"    fs::copy_file(a, b);", "std::filesystem::copy_file"},
        {"    std::filesystem::permissions(path, fs::perms::all);", "std::filesystem::permissions"},
        {"        std::filesystem::resize_file(path_, 0, ignored);", "std::filesystem::resize_file"},
        {"    fs::create_directories(dir / \"RESULTAT\");", "std::filesystem::create_directories"},
        {"    if (::unlink(path.c_str()) != 0)", "::unlink"},
        {"    ::rename(from.c_str(), to.c_str());", "::rename"},
        {"    (void)::remove(name);", "::remove"},
        {"    std::remove(name.c_str());", "std::remove"},
        {"    if (mkdir(path, 0777) == 0)", "mkdir"},
        {"    const int fd = mkstemp(pattern.data());", "mkstemp"},
        {"    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0666);", "open for writing"},
        {"    int fd = open(name, O_RDWR);", "open for writing"},
        {"    std::ofstream log(\"started.log\", std::ios::app);", "std::ofstream"},
        {"    std::fstream out(file, std::ios::out | std::ios::binary);", "std::fstream for writing"},
        {"    FILE* f = fopen(path.c_str(), \"wb\");", "fopen for writing"},
        {"    std::FILE* f = std::fopen(name, \"a+\");", "fopen for writing"},
        {"    QFile file(QString::fromStdString(path));", "QFile"},
        {"    QSaveFile out(name);", "QSaveFile"},
        {"    QDir(folder).removeRecursively();", "QDir::removeRecursively"},
        {"    if (!image.save(QString::fromStdString(pngFile.string()), \"PNG\"))", "a Qt image's save"},
        // Reading, descriptors of the suite's own, and names that only look alike.
        {"    handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());", ""},
        {"    void RecentFileList::remove(const std::string& path) {", ""},
        {"            remove(dialog);", ""},
        {"    void unlink(Objekt* o) {", ""},
        {"#include <QFile>", ""},
        {"    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);", ""},
        {"    int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);", ""},
        {"    auto connection = platform::odbc::Connection::open(*environment, dataSource);", ""},
        {"    if (std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).is_open())", ""},
        {"    std::ifstream in(request.source, std::ios::binary);", ""},
        {"    FILE* f = fopen(path.c_str(), \"rb\");", ""},
        {"    paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());", ""},
        {"    QFileDialog dialog(owner);", ""},
        {"    painter.save();", ""},
        {"    (void)platform::removeFile(file); // not std::filesystem::remove(file)", ""},
        {"    platform::removeFolder(folder).logIfFailed();", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pathChange(c.line), c.found) << c.line;
    EXPECT_TRUE(mayChangeByPath("platform/base/file_changes.cpp"));
    EXPECT_TRUE(mayChangeByPath("host/draw/tests/xml_export_test.cpp"));
    // Exempt because tree::isTestCode treats engines/engineruns/ as test code.
    EXPECT_TRUE(mayChangeByPath("engines/engineruns/engine_peer.cpp"));
    EXPECT_FALSE(mayChangeByPath("platform/mail/mail.cpp"));
    EXPECT_FALSE(mayChangeByPath("host/draw/xml_export.cpp"));
}

TEST(PathChanges, NoCodeOutsidePlatformBaseChangesAFileByItsPath) {
    const std::vector<std::string> faults =
        tree::linesFound(mayChangeByPath, [](const std::string& file, const std::string& line) {
            const std::string change = pathChange(line);
            return change.empty() || kept(file, change) ? std::string() : "changes a file by its path with " + change;
        });
    EXPECT_TRUE(faults.empty()) << "Files are changed through platform/base (file_changes.h, text_file.h, folders.h), "
                                   "which walks the way and changes them in the folder it judged:\n"
                                << tree::lines(faults);
}

// A place kept on purpose that no longer changes a file by path is taken off the list.
TEST(PathChanges, EveryKeptPlaceStillNeedsToBeKept) {
    for (const KeptPlace& place : kKeptPlaces) {
        bool found = false;
        // If the file is gone, the ifstream fails and no lines come back, so a removed or moved
        // file is reported the same as one that stopped using the change.
        for (const auto& [line, number] : tree::codeLinesOf(std::filesystem::path(SUITE_SOURCE_DIR) / place.file))
            found = found || pathChange(line) == place.change;
        EXPECT_TRUE(found) << place.file << " no longer uses " << place.change << " (" << place.reason << ")";
    }
}

} // namespace
