// The host program's life without its windows: start-up (settings, tables, the command line, the form),
// the login at start, and shut-down.
#pragma once

#include "host/draw/form_pages.h"
#include "host/model/command_line.h"
#include "host/shell/host_document.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// The login at start. Until logins exist the program starts in user mode without a name; this is the one
// place that decides it. Returns false when the user cancels (the program then ends).
bool AskUserNameAtStart(HostSession& session);

class HostProgram {
public:
    HostProgram();
    ~HostProgram();
    HostProgram(const HostProgram&) = delete;
    HostProgram& operator=(const HostProgram&) = delete;

    // `InitInstance` without windows: reads RURUVER.SYS from `programDirectory`, creates the form tables,
    // classifies the command line and opens the form it names. A selection file opens no form and skips the
    // login. Returns false after a message when the settings cannot be read, a table cannot be made, the
    // named form cannot be loaded or the login is cancelled; an unknown kind of file is reported and the
    // program starts without a form.
    bool start(const std::vector<std::string>& arguments, const std::filesystem::path& programDirectory);
    // `ExitInstance`: the form ends (its end commands run), the tables are emptied and the current document
    // and drawing state are released. Safe to call twice and without start.
    void shutDown();

    HostSession session;
    FormPages pages;
    HostDocument document{pages, session};
    int AuswahlStart = 0;
    std::string AuswahlDatei;
    int StartAnmeldung = 1;

private:
    bool started_ = false;
    FormPages* previousPages_ = nullptr;
};

} // namespace host
