// The host program's life without its windows: start-up (settings, passwords, tables, the command line, the
// form) and shut-down; the login at start is in dialogs/common/login_dialogs.h.
#pragma once

#include "host/data/host_connections.h"
#include "host/draw/form_pages.h"
#include "host/model/command_line.h"
#include "host/shell/program/editing_state.h"
#include "host/shell/program/host_document.h"
#include "host/shell/program/recent_files.h"
#include "host/shell/program/password_store.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace host {

// The user's settings file of the host, in the user's settings directory.
inline constexpr const char* kHostSettingsFile = "zervolan.ini";

// A file given to open that is no form: "Unknown file type: <path>" with the forms' extension.
void reportUnknownFileType(const std::string& path);

class HostProgram {
public:
    HostProgram();
    ~HostProgram();
    HostProgram(const HostProgram&) = delete;
    HostProgram& operator=(const HostProgram&) = delete;

    // `InitInstance` without windows and before the login: reads RURUVER.SYS and the passwords from
    // `programDirectory` (a damaged password file is reported), creates the form tables, classifies the command
    // line and opens the form it names; the program is in user mode without a name. A selection file opens no
    // form. Returns false after a message when the settings cannot be read, a table cannot be made or the
    // named form cannot be loaded; an unknown kind of file is reported and the program starts without a form.
    bool start(const std::vector<std::string>& arguments, const std::filesystem::path& programDirectory);
    // `ExitInstance`: the form ends (its end commands run), the tables are emptied and the current document
    // and drawing state are released, and the database sources are closed. Safe to call twice and without start.
    void shutDown();
    // A form file was opened the framework's way (command line, Open, a recent or dropped file): it goes to the
    // top of the recent-file list.
    void rememberOpenedFile(const std::string& path);

    // The program directory given to start().
    std::filesystem::path programDirectory;
    HostSession session;
    FormPages pages;
    HostDocument document{pages, session};
    // Master mode's tools, their settings and the marked elements.
    EditingSession editing;
    // The last forms opened; the program keeps it in the user's settings file, tests in memory.
    RecentFileList recentFiles;
    int AuswahlStart = 0;
    std::string AuswahlDatei;
    int StartAnmeldung = 1; // 1 until the login at start is over
    PasswordStore passwords;

private:
    void openDatabaseSources(const std::filesystem::path& programDirectory);
    void closeDatabaseSources();

    bool started_ = false;
    std::unique_ptr<HostConnections> connections_;
    FormPages* previousPages_ = nullptr;
};

} // namespace host
