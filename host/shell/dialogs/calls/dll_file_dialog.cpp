// The user-library call dialog.
#include "host/shell/dialogs/calls/dll_file_dialog.h"

#include "dialog_ids/DLL_DATEI.h"
#include "host/model/form_file_paths.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/dialogs/calls/program_call_dialogs.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/text_compare.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <system_error>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::dll_datei;
static_assert(kEvent6 == kEvent1 + 5); // the six events are a run of ids
using platform::ui::Dialog;
using platform::ui::Notification;

// Longest entry readDllFunctionList keeps from one line; longer lines are split, so a
// 600-character line gives entries of 254, 254 and 92 characters.
constexpr std::size_t kListPiece = 254;

// The libraries a call can name: the shared objects of this system and, as forms carry them, ".dll" files.
bool isLibraryName(const std::string& name) {
    for (std::string_view suffix : {".so", ".dll"})
        if (name.size() > suffix.size() && platform::equalsNoCase(name.substr(name.size() - suffix.size()), suffix))
            return true;
    return false;
}

std::vector<std::string> librariesIn(const fs::path& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads let a missing or unreadable folder end the walk without throwing,
    // leaving the names found so far, perhaps none; the sort is by byte value, so upper case comes
    // before lower.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isLibraryName(it->path().filename().string()))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DllFileProcedure final : public platform::ui::DialogProcedure {
public:
    // The procedure edits the call and settings it is given in place; runDllFileDialog hands it
    // copies.
    DllFileProcedure(fs::path directory, DllCall& call, ProgramCallSettings& settings)
        : directory_(std::move(directory)), call_(call), settings_(settings) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setCaption("DLL File").logIfFailed();
        for (int id : {kFunction, kParameter})
            dialog.setTextLimit(id, static_cast<int>(kDllTextLimit)).logIfFailed();
        dialog.setTextLimit(kCaption, static_cast<int>(kDllCaptionLimit)).logIfFailed();
        dialog.setText(kFolder, directory_.string()).logIfFailed();
        for (const std::string& name : librariesIn(directory_))
            addListItem(dialog, kFiles, name);
        // dllDatei_ records the library whose function list is shown, so picked can skip reloading
        // it.
        dllDatei_ = call_.DllDatei;
        // A new call shows "*.dll", which accept refuses for its '*', so a library must be picked
        // or typed.
        dialog.setText(kFileName, isNewDllCall(dllDatei_) ? "*.dll" : dllDatei_).logIfFailed();
        // The stored library is selected only when the folder listing holds that exact name;
        // otherwise the list stays unselected while the name field keeps the name.
        if (auto found = dialog.findStringExact(kFiles, dllDatei_); found && *found >= 0)
            dialog.setCurrentSelection(kFiles, *found).logIfFailed();
        // The function is set before the list is loaded, because loadFunctionList reads it back to
        // decide what the combo shows.
        dialog.setText(kFunction, call_.function).logIfFailed();
        dialog.setText(kParameter, call_.parameter).logIfFailed();
        dialog.setText(kCaption, call_.caption).logIfFailed();

        // A new call keeps DllCallOptions' defaults; an existing one loads its list with the auto
        // box disabled, and carries its event number over only when autoCall is set.
        const DllCallOptions options = dllCallOptionsAtOpening(dllDatei_, settings_);
        settings_.eventNumber = options.eventNumber;
        if (options.loadFunctionList)
            loadFunctionList(dialog, dllFunctionListPath(directory_, dllDatei_), Missing::KeepTyped);
        dialog.setCheck(kAutoCall, settings_.autoCall).logIfFailed();
        dialog.enable(kAutoCall, options.autoBoxEnabled).logIfFailed();
        enableCallEvents(dialog, options.eventsEnabled);
        showCallEvent(dialog, settings_.eventNumber);
        dialog.setCheck(kLanguageChange, settings_.languageChange).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == platform::ui::IDCANCEL && code == Notification::Clicked) {
            dialog.end(0);
        } else if (id == platform::ui::IDOK && code == Notification::Clicked) {
            accept(dialog);
        } else if (id == kFiles && code == Notification::SelChange) {
            picked(dialog);
        } else if (id == kFiles && code == Notification::DoubleClicked) {
            // picked runs first so that accept reads the double-clicked name from the name field.
            picked(dialog);
            accept(dialog);
        } else if (id == kAutoCall && code == Notification::Clicked) {
            // The flag is flipped on each click, in step with the check box, and decides in accept
            // whether an event number is read.
            settings_.autoCall = !settings_.autoCall;
            enableCallEvents(dialog, settings_.autoCall);
        }
    }

private:
    // Another library picked in the list: its function list, unless it is the one shown.
    void picked(Dialog& dialog) {
        // No selection (-1) or a placeholder entry changes nothing.
        auto index = dialog.currentSelection(kFiles);
        if (!index || *index < 0)
            return;
        auto name = dialog.itemText(kFiles, *index);
        if (!name || isNewDllCall(*name))
            return;
        dialog.setText(kFileName, *name).logIfFailed();
        // Picking the library already shown keeps the function typed; another library loads its
        // list and, lacking the typed function, shows its first entry.
        if (*name != dllDatei_)
            loadFunctionList(dialog, dllFunctionListPath(directory_, *name), Missing::FirstEntry);
        dllDatei_ = *name;
    }

    // What the combo shows when the list lacks the function typed.
    enum class Missing { KeepTyped, FirstEntry };

    // The combo lists the functions and shows the function: the entry of that name, else the first entry. An
    // existing call keeps a function its list lacks, so that opening it to change the caption does not change
    // the function it calls.
    void loadFunctionList(Dialog& dialog, const fs::path& path, Missing missing) {
        // Example with "Sum" typed: a list holding "Sum" selects it; a list lacking it puts "Sum"
        // back under KeepTyped and shows the first name under FirstEntry; nothing typed with a
        // non-empty list shows the first name; no list file leaves the combo empty with the typed
        // text back.
        auto typed = dialog.text(kFunction);
        const std::string function = typed ? *typed : std::string();
        dialog.resetContent(kFunction).logIfFailed();
        const std::optional<std::vector<std::string>> names = readDllFunctionList(path);
        if (names)
            for (const std::string& name : *names)
                addListItem(dialog, kFunction, name);
        auto found = dialog.findStringExact(kFunction, function);
        if (!function.empty() && found && *found >= 0)
            dialog.setCurrentSelection(kFunction, *found).logIfFailed();
        else if ((function.empty() || missing == Missing::FirstEntry) && names && !names->empty())
            dialog.setCurrentSelection(kFunction, 0).logIfFailed();
        else
            dialog.setText(kFunction, function).logIfFailed();
    }

    std::string text(Dialog& dialog, int id, std::size_t limit) {
        // A failed read gives "", which for the file name leads to the incomplete-input message.
        auto read = dialog.text(id);
        return read ? read->substr(0, limit) : std::string();
    }

    void accept(Dialog& dialog) {
        const std::string name = text(dialog, kFileName, kDllTextLimit);
        // Refuses an empty name and any name with '*' or '?', the "*.dll" placeholder among them;
        // the dialog stays open with focus on the name.
        if (name.empty() || name.find_first_of("*?") != std::string::npos) {
            ShowError(programText(219, "Input is not complete!"));
            dialog.setFocus(kFileName).logIfFailed();
            return;
        }
        call_.DllDatei = name;
        call_.function = text(dialog, kFunction, kDllTextLimit);
        call_.parameter = text(dialog, kParameter, kDllTextLimit);
        call_.caption = text(dialog, kCaption, kDllCaptionLimit);
        auto language = dialog.isChecked(kLanguageChange);
        // A check box that cannot be read counts as unchecked.
        settings_.languageChange = language && *language;
        // Only an automatic call reads the chosen event; otherwise the number set at opening
        // stays.
        if (settings_.autoCall)
            settings_.eventNumber = chosenCallEvent(dialog);
        dialog.end(1);
    }

    fs::path directory_;
    DllCall& call_;
    ProgramCallSettings& settings_;
    std::string dllDatei_;
};

} // namespace

std::string dllCallText(const DllCall& call) {
    // Library "calc.dll", function "Sum" and parameter "a b" give /calc.dll/ <Sum> "a b"; the
    // caption is left out.
    return "/" + call.DllDatei + "/ <" + call.function + "> \"" + call.parameter + "\"";
}

bool isNewDllCall(std::string_view dllDatei) {
    // Case is ignored, so "*.DLL" and "*.So" mark a new call too.
    return dllDatei.empty() || platform::equalsNoCase(dllDatei, "*.dll") || platform::equalsNoCase(dllDatei, "*.so");
}

DllCallOptions dllCallOptionsAtOpening(std::string_view dllDatei, const ProgramCallSettings& settings) {
    DllCallOptions options;
    if (isNewDllCall(dllDatei))
        return options;
    // Both branches for an existing call disable the auto box; they differ only in the events and
    // the event number.
    options.loadFunctionList = true;
    if (settings.autoCall) {
        options.autoBoxEnabled = false;
        options.eventsEnabled = true;
        options.eventNumber = settings.eventNumber;
        return options;
    }
    options.autoBoxEnabled = false;
    options.eventsEnabled = false;
    return options;
}

std::filesystem::path dllFunctionListPath(const std::filesystem::path& directory, std::string_view dllDatei) {
    std::string name(dllDatei);
    // Example: "calc.dll" becomes "CALC.txt", "lib.so" "LIB.txt" and "a.b.dll" "A.B.txt"; a name
    // whose only dot leads, ".x", keeps it and becomes ".X.txt".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    // The extension, whichever it is, gives way to ".txt": the list is never the library itself.
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    name += ".txt";
    const std::string path = (directory / name).string();
    const std::optional<std::filesystem::path> found = existingFile(path);
    // existingFile's result when it gives one, else the path as built, so callers always get a
    // path to try.
    return found ? *found : std::filesystem::path(path);
}

std::optional<std::vector<std::string>> readDllFunctionList(const std::filesystem::path& path) {
    const auto bytes = platform::readFileBytes(path);
    // An unreadable file gives nullopt, while a readable file without entries gives an empty list,
    // which loadFunctionList treats as nothing to select.
    if (!bytes)
        return std::nullopt;
    std::istringstream in(bytes.value());
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Drops the carriage return of a CRLF line end.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The at == 0 test lets an empty line run once, giving an empty piece that is skipped; a
        // piece beginning with '#' is skipped too, a continuation piece included.
        for (std::size_t at = 0; at == 0 || at < line.size(); at += kListPiece) {
            const std::string piece = line.substr(at, kListPiece);
            if (!piece.empty() && piece.front() != '#')
                names.push_back(piece);
        }
    }
    return names;
}

int runDllFileDialog(const platform::ui::Window* owner, const std::filesystem::path& directory, DllCall& call,
                     ProgramCallSettings& settings) {
    // The dialog edits copies, and call and settings take them over only when the run returns 1,
    // the value accept ends with; Cancel leaves both as they were.
    DllCall edited = call;
    ProgramCallSettings editedSettings = settings;
    DllFileProcedure procedure(directory, edited, editedSettings);
    if (runOutsideCallDialog("DLL_DATEI", procedure, owner) != 1)
        return 0;
    call = edited;
    settings = editedSettings;
    return 1;
}

} // namespace host
