// The program-interface dialogs.
#include "host/shell/dialogs/calls/program_call_dialogs.h"

#include "dialog_ids/DLL_AUFRUF.h"
#include "host/data/program_paths.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/paths.h"
#include "platform/base/text_compare.h"

#include <QRegularExpression>

#include <algorithm>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::dll_aufruf;
// The loops and the arithmetic id - kEvent1 + 1 below depend on the six event ids being
// consecutive.
static_assert(kEvent6 == kEvent1 + 5); // the six events are a run of ids
using platform::ui::Dialog;
using platform::ui::Notification;

// These are the text limits of the name and label fields; accept also cuts the stored values to
// them.
constexpr std::size_t kMaxName = 255;
constexpr std::size_t kMaxLabel = 31;
const char* const kFormats[] = {"EXE", "COM", "BAT", "PIF"};

// A name containing * or ? is treated as a pattern to list, not a program to take.
bool hasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// Whether a file name matches a pattern of "*" and "?" without regard to case.
bool matches(const std::string& name, const std::string& pattern) {
    // Qt's wildcard conversion anchors the pattern to the whole name, so "*.exe" matches "run.EXE"
    // but not "run.exe.bak".
    const QString wildcard = QRegularExpression::wildcardToRegularExpression(QString::fromStdString(pattern));
    return QRegularExpression(wildcard, QRegularExpression::CaseInsensitiveOption)
        .match(QString::fromStdString(name))
        .hasMatch();
}

// "*.EXE" stands for the executables here, with or without the ending.
bool listed(const fs::directory_entry& entry, const std::string& pattern) {
    const std::string name = entry.path().filename().string();
    if (matches(name, pattern))
        return true;
    // Under "*.EXE", any file the process may execute is listed as well, for example a program
    // without an extension.
    return platform::equalsNoCase(pattern, "*.EXE") && ::access(entry.path().c_str(), X_OK) == 0;
}

class ProgramInterfaceProcedure final : public platform::ui::DialogProcedure {
public:
    explicit ProgramInterfaceProcedure(ProgramCallSettings& settings) : settings_(settings) {}

    // Starts in the host program directory, or in the stored directory resolved against it when
    // that resolves. The ignore-directory box is ticked when the stored directory is empty.
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kName, static_cast<int>(kMaxName)).logIfFailed();
        dialog.setTextLimit(kLabel, static_cast<int>(kMaxLabel)).logIfFailed();
        for (const char* format : kFormats)
            addListItem(dialog, kFormat, format);
        dialog.setCurrentSelection(kFormat, 0).logIfFailed();
        directory_ = hostProgramDirectory();
        if (!settings_.directory.empty()) {
            if (auto resolved = platform::resolveExisting(settings_.directory, directory_); resolved)
                directory_ = resolved.value();
        }
        dialog.setCheck(kIgnoreDirectory, settings_.directory.empty()).logIfFailed();
        listBoth(dialog, "*.EXE");
        dialog.setCheck(kLanguageChange, settings_.languageChange).logIfFailed();
        // For an existing call, its program is selected and named, and the auto-call box is
        // disabled so the call keeps its kind. A placed call falls back to event 1.
        if (!settings_.programName.empty()) {
            if (auto found = dialog.findStringExact(kPrograms, settings_.programName); found && *found >= 0)
                dialog.setCurrentSelection(kPrograms, *found).logIfFailed();
            dialog.setText(kName, settings_.programName).logIfFailed();
            dialog.setText(kLabel, settings_.label).logIfFailed();
            dialog.setCheck(kAutoCall, settings_.autoCall).logIfFailed();
            dialog.enable(kAutoCall, false).logIfFailed();
            if (!settings_.autoCall)
                settings_.eventNumber = 1;
        } else {
            // A new call starts with event 1, the *.EXE pattern and text 301 as its label.
            settings_.eventNumber = 1;
            dialog.setText(kName, "*.EXE").logIfFailed();
            dialog.setText(kLabel, programText(301, "Program interface")).logIfFailed();
        }
        // Events are enabled only for an existing automatic call; ticking the auto-call box later
        // enables them as well.
        enableCallEvents(dialog, !settings_.programName.empty() && settings_.autoCall);
        showCallEvent(dialog, settings_.eventNumber);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kCancel && code == Notification::Clicked) {
            dialog.end(0);
        } else if (id == kOk && code == Notification::Clicked) {
            accept(dialog);
        } else if (id == kPrograms && code == Notification::SelChange) {
            // Picking a program copies its name into the name field, and double-clicking it
            // accepts the same way as OK.
            if (auto item = selected(dialog, kPrograms))
                dialog.setText(kName, *item).logIfFailed();
        } else if (id == kPrograms && code == Notification::DoubleClicked) {
            accept(dialog);
        } else if (id == kDirectories && code == Notification::DoubleClicked) {
            if (auto item = selected(dialog, kDirectories))
                changeInto(dialog, *item);
        } else if (id == kFormat && code == Notification::SelChange) {
            // A format choice sets the pattern and relists the programs only; the directory list
            // stays as it is.
            if (auto format = selected(dialog, kFormat)) {
                const std::string pattern = "*." + *format;
                dialog.setText(kName, pattern).logIfFailed();
                listPrograms(dialog, pattern);
            }
        } else if (id == kAutoCall && code == Notification::Clicked) {
            // The click is stored at once, so accept knows whether to read the chosen event.
            auto checked = dialog.isChecked(kAutoCall);
            settings_.autoCall = checked && *checked;
            enableCallEvents(dialog, settings_.autoCall);
        }
    }

private:
    std::optional<std::string> selected(Dialog& dialog, int list) {
        auto index = dialog.currentSelection(list);
        if (!index || *index < 0)
            return std::nullopt;
        auto text = dialog.itemText(list, *index);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }

    // Shows the directory, its subdirectories in brackets and the matching programs. "[..]" is
    // offered unless the directory is a root, which has no relative path.
    void listBoth(Dialog& dialog, const std::string& pattern) {
        dialog.setText(kDirectory, directory_.string()).logIfFailed();
        dialog.resetContent(kDirectories).logIfFailed();
        if (directory_.has_relative_path())
            addListItem(dialog, kDirectories, "[..]");
        std::error_code ec;
        // An error opening or stepping through the directory just ends the listing, keeping what
        // was added so far.
        for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec)) {
                addListItem(dialog, kDirectories, "[" + it->path().filename().string() + "]");
            }
        listPrograms(dialog, pattern);
    }

    void listPrograms(Dialog& dialog, const std::string& pattern) {
        dialog.resetContent(kPrograms).logIfFailed();
        std::error_code ec;
        for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec) && listed(*it, pattern))
                addListItem(dialog, kPrograms, it->path().filename().string());
    }

    // Only bracketed items are taken. "[..]" goes to the parent; any other name is made canonical
    // and must be an existing directory, or nothing changes.
    void changeInto(Dialog& dialog, const std::string& item) {
        if (item.size() < 3 || item.front() != '[' || item.back() != ']')
            return;
        const std::string name = item.substr(1, item.size() - 2);
        std::error_code ec;
        const fs::path next = name == ".." ? directory_.parent_path() : fs::canonical(directory_ / name, ec);
        if (ec || !fs::is_directory(next, ec))
            return;
        directory_ = next;
        auto typed = dialog.text(kName);
        // A typed pattern survives the change of directory; any other text falls back to *.EXE.
        listBoth(dialog, typed && hasWildcard(*typed) ? *typed : "*.EXE");
    }

    void accept(Dialog& dialog) {
        auto typed = dialog.text(kName);
        const std::string name = typed ? *typed : std::string();
        // Enter on a pattern lists what it matches instead of taking it.
        if (hasWildcard(name)) {
            // A pattern without ':' relists both lists; a pattern with ':' relists the programs
            // only.
            if (name.find(':') == std::string::npos)
                listBoth(dialog, name);
            else
                listPrograms(dialog, name);
            return;
        }
        if (name.empty()) {
            ShowError(programText(219, "Input is not complete!"));
            dialog.setFocus(kName).logIfFailed();
            return;
        }
        // The name is cut to 255 characters. With the ignore box ticked, the directory is stored
        // empty, which means the program directory.
        settings_.programName = name.substr(0, kMaxName);
        auto ignore = dialog.isChecked(kIgnoreDirectory);
        settings_.directory = ignore && *ignore ? std::string() : directory_.string();
        auto label = dialog.text(kLabel);
        settings_.label = label ? label->substr(0, kMaxLabel) : std::string();
        // The event is read only for an automatic call; a placed call keeps the number set at
        // opening.
        if (settings_.autoCall)
            settings_.eventNumber = chosenCallEvent(dialog);
        auto language = dialog.isChecked(kLanguageChange);
        settings_.languageChange = language && *language;
        dialog.end(1);
    }

    ProgramCallSettings& settings_;
    fs::path directory_;
};

// Edits only the label of the settings, and only on OK.
class DesignCallProcedure final : public platform::ui::DialogProcedure {
public:
    explicit DesignCallProcedure(ProgramCallSettings& settings) : settings_(settings) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kLabel, static_cast<int>(kMaxLabel)).logIfFailed();
        dialog.setText(kLabel, programText(303, "Layout calculation")).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == platform::ui::IDCANCEL) {
            dialog.end(0);
        } else if (id == platform::ui::IDOK) {
            auto label = dialog.text(kLabel);
            settings_.label = label ? label->substr(0, kMaxLabel) : std::string();
            dialog.end(1);
        }
    }

private:
    ProgramCallSettings& settings_;
};

} // namespace

// A function-local static shared by every caller, so the last values carry over between dialogs.
ProgramCallSettings& programCallSettings() {
    static ProgramCallSettings settings;
    return settings;
}

int runProgramInterfaceDialog(const platform::ui::Window* owner, ProgramCallSettings& settings) {
    // The dialog works on a copy because it writes the settings while open (auto-call clicks, the
    // event reset in init). Only OK copies them back, so Cancel leaves the caller's settings as
    // they were.
    ProgramCallSettings edited = settings;
    ProgramInterfaceProcedure procedure(edited);
    if (runOutsideCallDialog("DLL_AUFRUF", procedure, owner) != 1)
        return 0;
    settings = edited;
    return 1;
}

int runDesignCallDialog(const platform::ui::Window* owner, ProgramCallSettings& settings) {
    DesignCallProcedure procedure(settings);
    return runOutsideCallDialog("AUSLEGUNG_AUFRUF", procedure, owner);
}

void enableCallEvents(Dialog& dialog, bool enabled) {
    for (int id = kEvent1; id <= kEvent6; ++id)
        dialog.enable(id, enabled).logIfFailed();
}

void showCallEvent(Dialog& dialog, int eventNumber) {
    // The number is clamped first, so 0 shows event 1, 9 shows event 6, and 3 checks kEvent1 + 2.
    const int event = std::clamp(eventNumber, 1, kEvent6 - kEvent1 + 1);
    dialog.checkRadio(kEvent1, kEvent6, kEvent1 + event - 1).logIfFailed();
}

int chosenCallEvent(const Dialog& dialog) {
    // Only the first five buttons are tested. When none of them is checked the result is 6,
    // whether or not the sixth is checked.
    for (int id = kEvent1; id < kEvent6; ++id)
        if (auto checked = dialog.isChecked(id); checked && *checked)
            return id - kEvent1 + 1;
    return kEvent6 - kEvent1 + 1;
}

} // namespace host
