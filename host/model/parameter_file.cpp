// Reading and writing of the settings file RURUVER.SYS.
#include "host/model/parameter_file.h"

#include "host/model/user_messages.h"
#include "platform/base/folders.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/base/text_file.h"

#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace host {
namespace {

// Passed to the reader as the longest line; what happens to a longer line is left to
// LongLine::Drop.
constexpr size_t kZeilenLaenge = 255;
// At most this many lines are read, and linesOf writes exactly this many, in the order
// ParameterLesen reads them by index 0..17.
constexpr int kZeilen = 18;

// The separator follows the directory's style: "C:\KALDOR" gives "C:\KALDOR\FORMULAR",
// "/opt/suite" gives "/opt/suite/FORMULAR". The caller passes the directory without a trailing
// separator.
std::string joinDir(const std::string& dir, const char* name) {
    const bool windows = dir.find('\\') != std::string::npos;
    return dir + (windows ? "\\" : "/") + name;
}

// Only the program directory and the three folders under it are set here; every other field keeps
// its default from Parameter, and Hilfedatei is set by the caller.
Parameter defaults(const std::string& programDir) {
    Parameter p;
    p.ProgrammVerzeichnis = programDir;
    p.FormularOrdner = joinDir(programDir, "FORMULAR");
    p.BildOrdner = joinDir(programDir, "BILD");
    p.DllOrdner = joinDir(programDir, "DLL");
    return p;
}

// The index of each entry is the index ParameterLesen reads it back from. `gleicherName` is a
// parameter so that a newly created file gets 0 while ParameterSchreiben writes the stored
// setting. The tenth line holds the editor switch followed by the editor program.
std::vector<std::string> linesOf(const Parameter& p, int gleicherName) {
    auto rgb = [](const Colour& f) { return platform::formatC("%d %d %d", f.rot, f.gruen, f.blau); };
    return {
        withoutTrailingSeparator(p.ProgrammVerzeichnis),
        withoutTrailingSeparator(p.FormularOrdner),
        withoutTrailingSeparator(p.BildOrdner),
        platform::formatC("%d", p.AutoBerechnung),
        rgb(p.FarbeEingabe),
        rgb(p.FarbeAusgabe),
        rgb(p.FarbeKonstante),
        rgb(p.FarbeTabelle),
        rgb(p.FarbeHintergrund),
        platform::formatC("%d %s", p.ExternerEditor, p.EditorProgramm.c_str()),
        platform::formatC("%d", p.EingabeKnopf),
        platform::formatC("%d", p.AutoSprung),
        platform::formatC("%d", p.Zeile13),
        platform::formatC("%d", p.TabulatorBeschriftung),
        platform::formatC("%d", gleicherName),
        p.HtmlOrdner,
        p.HtmlBildOrdner,
        withoutTrailingSeparator(p.DllOrdner),
    };
}

// Resolves a directory line; a text beginning with ".." becomes the full path it reaches.
bool checkDirectory(std::string& dirText, const fs::path& base) {
    // An empty or unresolvable text fails. Only a text starting with ".." is replaced, by the
    // absolute normalized path resolveDirectory gives; any other text keeps the user's wording.
    const fs::path resolved = resolveDirectory(dirText, base);
    if (resolved.empty())
        return false;
    if (dirText.rfind("..", 0) == 0)
        dirText = resolved.string();
    return true;
}

// The picture directory only receives pictures: one that is missing (as the defaults' BILD is in a new
// installation) is created inside its existing parent rather than stopping the start. Only inside the suite's
// own folder: one named elsewhere by the file stays missing and is reported as an invalid directory.
void createPictureDirectory(const std::string& dirText, const fs::path& base) {
    // A failed creation is only logged, so the checkDirectory that follows in ParameterLesen still
    // fails and reports the folder.
    const fs::path target = platform::resolveForWrite(withoutTrailingSeparator(dirText), base);
    std::error_code error;
    if (platform::isInsideDirectory(target, base) && fs::is_directory(target.parent_path(), error))
        platform::makeFolder(target).logIfFailed();
}

// The box names the folder and what the user can do about it.
void ungueltigesVerzeichnis(const std::string& dirText, const std::string& caption, const fs::path& file) {
    // The box has only an Ok button; the caller returns 0 after it, so the start stops.
    askUser(platform::formatC(programText(160, "Invalid directory: %s").c_str(), dirText.c_str()) + "\n\n" +
                platform::formatC("Create this folder, or correct it in %s (a file without the line takes the "
                                  "folder of the program directory).",
                                  file.string().c_str()),
            caption, common::MessageButtons::Ok);
}

// The error_code form keeps a failing comparison from throwing: it counts as a different
// directory.
bool sameDirectory(const std::string& dirText, const fs::path& dir) {
    const fs::path resolved = resolveDirectory(dirText, dir);
    std::error_code ec;
    return !resolved.empty() && fs::equivalent(resolved, dir, ec);
}

// A folder text inside `oldRoot` ("/old/suite/FORMULAR") as the same folder inside `newRoot`; others unchanged.
std::string rebased(const std::string& dirText, const std::string& oldRoot, const std::string& newRoot) {
    // For example, "/old/suite/FORMULAR" with oldRoot "/old/suite" and newRoot "/new" gives
    // "/new/FORMULAR". An empty oldRoot (installation not moved) leaves every text unchanged.
    if (oldRoot.empty() || dirText.compare(0, oldRoot.size(), oldRoot) != 0)
        return dirText;
    if (dirText.size() == oldRoot.size())
        return newRoot;
    const char next = dirText[oldRoot.size()];
    // The prefix must end at a separator, so "/old/suite2" is not taken as lying inside
    // "/old/suite".
    if (next != '/' && next != '\\')
        return dirText;
    return newRoot + dirText.substr(oldRoot.size());
}

// Missing or non-numeric lines give nullopt. The value is atolC of the whole line, so "1 rest"
// yields 1.
std::optional<int> zahl(const std::vector<std::string>& lines, size_t index) {
    if (index >= lines.size())
        return std::nullopt;
    auto n = platform::parseNumberPrefix(lines[index]);
    if (!n)
        return std::nullopt;
    return static_cast<int>(platform::atolC(lines[index]));
}

// Three numbers are read in turn, each cutting its matched prefix from `rest`: "255 0 0" gives
// {255, 0, 0}. A line with fewer than three gives nullopt, and the caller keeps the whole default
// colour.
std::optional<Colour> farbe(const std::vector<std::string>& lines, size_t index) {
    if (index >= lines.size())
        return std::nullopt;
    std::string_view rest = lines[index];
    int rgb[3];
    for (int& c : rgb) {
        auto n = platform::parseNumberPrefix(rest);
        if (!n)
            return std::nullopt;
        c = static_cast<int>(platform::atolC(rest));
        rest.remove_prefix(n->length);
    }
    return Colour{rgb[0], rgb[1], rgb[2]};
}

} // namespace

// Only one separator goes: "dir//" becomes "dir/".
std::string withoutTrailingSeparator(std::string dir) {
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/'))
        dir.pop_back();
    return dir;
}

// Empty text is treated like a missing folder. Otherwise the result is absolute and lexically
// normalized, so callers can store or compare it.
fs::path resolveDirectory(const std::string& dir, const fs::path& base) {
    if (dir.empty())
        return {};
    auto found = platform::resolveExisting(dir, base);
    std::error_code ec;
    if (!found || !fs::is_directory(found.value(), ec))
        return {};
    return fs::absolute(found.value(), ec).lexically_normal();
}

int ParameterLesen(const fs::path& directory) {
    // The file is looked up in `dir`, which is also the base every folder text is resolved
    // against.
    const fs::path dir = directory.empty() ? platform::programDirectory() : directory;
    auto file = platform::resolveExisting(kParameterDateiName, dir);
    if (!file) {
        Parameter p = defaults(withoutTrailingSeparator(dir.string()));
        p.Hilfedatei = joinDir(p.ProgrammVerzeichnis, "RURUVER.HLP");
        if (resolveDirectory(p.BildOrdner, dir).empty())
            createPictureDirectory(p.BildOrdner, dir);
        // On a failed write, 0 is returned with parameter() left as it was.
        if (!platform::writeLines(dir / kParameterDateiName, linesOf(p, 0), platform::LineEnd::Lf))
            return 0;
        parameter() = p;
        return 1;
    }

    platform::LineReader reader;
    if (!reader.open(file.value()))
        return 0;
    std::vector<std::string> lines;
    std::string line;
    // Reading ends after 18 lines or at the file's end. Indexes beyond what was read count as
    // missing below.
    while (static_cast<int>(lines.size()) < kZeilen && reader.next(line, kZeilenLaenge, platform::LongLine::Drop))
        lines.push_back(line);

    std::vector<int> fehlend;
    // The 1-based number of each missing line is collected for the single message at the end.
    auto textLine = [&](size_t index, const std::string& fallback) {
        if (index < lines.size())
            return lines[index];
        fehlend.push_back(static_cast<int>(index + 1));
        return fallback;
    };

    Parameter p = defaults(withoutTrailingSeparator(dir.string()));
    p.ProgrammVerzeichnis = textLine(0, p.ProgrammVerzeichnis);
    // A program directory of a Windows installation ("C:\KALDOR") that is not found here is this suite's own.
    // The program directory is the one the file lies in, the executable's. A file that names another came with a
    // copied or moved installation: its folders inside the old one are this installation's. (Folders of a Windows
    // installation, "C:\KALDOR\FORMULAR", are mapped when used.)
    std::string movedFrom;
    // A text with a drive letter, or one naming `dir` itself, leaves movedFrom empty. For example,
    // file "/old/suite" read in "/new/suite" gives movedFrom "/old/suite", and a form folder
    // "/old/suite/FORMULAR" then becomes "/new/suite/FORMULAR".
    if (!platform::hasDriveLetter(p.ProgrammVerzeichnis) && !sameDirectory(p.ProgrammVerzeichnis, dir))
        movedFrom = withoutTrailingSeparator(p.ProgrammVerzeichnis);
    p.ProgrammVerzeichnis = withoutTrailingSeparator(dir.string());
    const auto here = [&](const std::string& text) {
        return rebased(withoutTrailingSeparator(text), movedFrom, p.ProgrammVerzeichnis);
    };
    // Fallbacks for missing folder lines lie under the directory actually in use, not under the
    // one the file named.
    const Parameter unterProgramm = defaults(withoutTrailingSeparator(p.ProgrammVerzeichnis));
    p.FormularOrdner = here(textLine(1, unterProgramm.FormularOrdner));
    p.BildOrdner = here(textLine(2, unterProgramm.BildOrdner));
    // Creation comes before the check, so a picture folder missing inside the suite is made rather
    // than reported.
    if (resolveDirectory(p.BildOrdner, dir).empty())
        createPictureDirectory(p.BildOrdner, dir);
    // Either folder failing ends the read with 0 before parameter() is assigned, so the earlier
    // settings stay in force.
    for (std::string* ordner : {&p.FormularOrdner, &p.BildOrdner}) {
        if (!checkDirectory(*ordner, dir)) {
            ungueltigesVerzeichnis(*ordner, "ZERVOLAN", file.value());
            return 0;
        }
    }

    // A line without a number keeps the field's default and is listed as missing.
    auto zahlZeile = [&](size_t index, int& ziel) {
        if (auto n = zahl(lines, index))
            ziel = *n;
        else
            fehlend.push_back(static_cast<int>(index + 1));
    };
    auto farbZeile = [&](size_t index, Colour& ziel) {
        if (auto f = farbe(lines, index))
            ziel = *f;
        else
            fehlend.push_back(static_cast<int>(index + 1));
    };
    zahlZeile(3, p.AutoBerechnung);
    farbZeile(4, p.FarbeEingabe);
    farbZeile(5, p.FarbeAusgabe);
    farbZeile(6, p.FarbeKonstante);
    farbZeile(7, p.FarbeTabelle);
    farbZeile(8, p.FarbeHintergrund);
    // The tenth line is a number followed by the editor program. Only the first
    // whitespace-separated word is taken, and with no word the default program stays.
    if (auto n = platform::parseNumberPrefix(lines.size() > 9 ? lines[9] : std::string())) {
        p.ExternerEditor = static_cast<int>(platform::atolC(lines[9]));
        std::istringstream rest(lines[9].substr(n->length));
        std::string word;
        if (rest >> word)
            p.EditorProgramm = word;
    } else {
        fehlend.push_back(10);
    }
    zahlZeile(10, p.EingabeKnopf);
    zahlZeile(11, p.AutoSprung);
    zahlZeile(12, p.Zeile13);
    zahlZeile(13, p.TabulatorBeschriftung);
    zahlZeile(14, p.GleicherNameSpeichern);
    // The HTML folders are taken verbatim: not rebased, trimmed or checked.
    p.HtmlOrdner = textLine(15, p.HtmlOrdner);
    p.HtmlBildOrdner = textLine(16, p.HtmlBildOrdner);
    p.DllOrdner = here(textLine(17, unterProgramm.DllOrdner));
    checkDirectory(p.DllOrdner, dir); // a DLL directory that cannot be entered keeps its text

    // Every directory is stored without a trailing separator, including texts checkDirectory
    // replaced.
    p.ProgrammVerzeichnis = withoutTrailingSeparator(p.ProgrammVerzeichnis);
    p.FormularOrdner = withoutTrailingSeparator(p.FormularOrdner);
    p.BildOrdner = withoutTrailingSeparator(p.BildOrdner);
    p.DllOrdner = withoutTrailingSeparator(p.DllOrdner);
    p.Hilfedatei = joinDir(p.ProgrammVerzeichnis, "ruruver.hlp");
    // The settings are in force before the message, so missing lines only produce a warning and
    // still return 1.
    parameter() = p;

    if (!fehlend.empty()) {
        std::string liste;
        for (int n : fehlend)
            liste += (liste.empty() ? "" : ", ") + std::to_string(n);
        ShowError(platform::formatC("%s: line(s) %s missing or not readable; default values are used.",
                                    kParameterDateiName, liste.c_str()));
    }
    return 1;
}

int ParameterSchreiben() {
    Parameter& p = parameter();
    // These three are trimmed in place, so parameter() itself changes. The HTML and DLL texts are
    // written as they stand.
    p.ProgrammVerzeichnis = withoutTrailingSeparator(p.ProgrammVerzeichnis);
    p.BildOrdner = withoutTrailingSeparator(p.BildOrdner);
    p.FormularOrdner = withoutTrailingSeparator(p.FormularOrdner);
    // The target is ProgrammVerzeichnis resolved against the executable's directory, and the file
    // is written there.
    const fs::path dir = platform::resolveForWrite(p.ProgrammVerzeichnis, platform::programDirectory());
    const fs::path file = platform::resolveForWrite(kParameterDateiName, dir);
    return platform::writeLines(file, linesOf(p, p.GleicherNameSpeichern), platform::LineEnd::Lf) ? 1 : 0;
}

} // namespace host
