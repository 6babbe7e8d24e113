// Start-up and shut-down of the host program.
#include "host/shell/program/host_program.h"

#include "host/data/program_calls.h"
#include "host/draw/graphic_windows.h"
#include "host/model/form_file_header.h"
#include "host/model/form_file_paths.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/program/login.h"
#include "platform/base/text_file.h"
#include "platform/mail/mail.h"

namespace host {

// Shown with only an OK button; start() calls it for a command-line file of unknown kind and then
// goes on without a form.
void reportUnknownFileType(const std::string& path) {
    askUser("Unknown file type: " + path + "\nForms have the extension .dlp.", kModelCaption,
            common::MessageButtons::Ok);
}

// The program's own pages become the current drawing state for its whole life; the previous
// pointer is kept so the destructor can put it back.
HostProgram::HostProgram() : previousPages_(setCurrentFormPages(&pages)) {}

HostProgram::~HostProgram() {
    // shutDown runs first because closing the form and its graphic windows still draws on this
    // program's pages.
    shutDown();
    setCurrentFormPages(previousPages_);
}

bool HostProgram::start(const std::vector<std::string>& arguments, const std::filesystem::path& programDirectory) {
    this->programDirectory = programDirectory;
    // Every start begins in user mode with no name and no access level; StartAnmeldung stays 1
    // until the login at start is over.
    session = HostSession{};
    StartAnmeldung = 1;
    if (!document.createTables()) {
        ShowError("Error KaldorKlasseNeuErzeug ()");
        return false;
    }
    // Set only once the tables exist, so a failure after this point still gets shutDown's cleanup,
    // while a failed createTables leaves shutDown with nothing to do.
    started_ = true;
    if (!ParameterLesen(programDirectory)) {
        askUser("Read Error: RURUVER.SYS!", kModelCaption, common::MessageButtons::Ok);
        return false;
    }
    // Files of saves that a killed program left behind.
    for (const std::string& folder : {document.document().settings.ProgrammVerzeichnis,
                                      document.document().settings.FormularOrdner})
        if (const std::filesystem::path found = resolveDirectory(folder, programDirectory); !found.empty())
            platform::removeLeftoverReplacements(found);
    openDatabaseSources(programDirectory);
    // A damaged or foreign password file is reported but does not stop the start; the program then
    // runs with passwords that match nothing.
    passwords = PasswordStore(programDirectory / kPasswordFileName);
    if (const std::string problem = passwords.load(); !problem.empty())
        ShowError(problem);
    FormDocument& form = document.document();
    writeHeaderColours(form.header.FormularKopf, form.settings);
    // The drawing state takes the mode of the fresh session, which is always user mode here.
    pages.BenutzerModus = session.BenutzerModus;

    // The form folder comes from the settings read above, so ParameterLesen must run before this
    // classification.
    const StartRequest request = classifyCommandLine(arguments, form.settings.FormularOrdner);
    switch (request.kind) {
    case StartRequest::Kind::Selection:
        AuswahlStart = 1;
        AuswahlDatei = request.selectionFile;
        break;
    case StartRequest::Kind::Unknown:
        reportUnknownFileType(request.path);
        break;
    case StartRequest::Kind::Form:
        // The form's reader has already shown why it failed, so start only returns false, and the
        // failed file never reaches the recent list.
        if (!document.LoadFormIntoView(request.path))
            return false;
        rememberOpenedFile(request.path);
        break;
    case StartRequest::Kind::Empty:
        break;
    }
    return true;
}

void HostProgram::rememberOpenedFile(const std::string& path) {
    // The file as found on disk, so that every spelling of one file is one entry.
    const auto found = existingFile(path);
    // When no file is found on disk, the path is recorded as it was given.
    recentFiles.add(found ? found->string() : path);
}

void HostProgram::shutDown() {
    // This guard makes a second call, or a call after a start that failed before the tables
    // existed, do nothing.
    if (!started_)
        return;
    started_ = false;
    // End commands run only for an open form, and they must run before FormularSchliessen empties
    // it.
    if (!document.FormularDateiName.empty())
        runFormEndCommands();
    document.FormularSchliessen();
    closeAllGraphicWindows();
    closeDatabaseSources();
    // The files handed to a mail composer are left to it until the program ends.
    platform::mail::removeMailFolder();
}

void HostProgram::openDatabaseSources(const std::filesystem::path& programDirectory) {
    // The connections are opened before being installed, and closeDatabaseSources undoes this in
    // reverse order: uninstall, then close, then release.
    connections_ = std::make_unique<HostConnections>(programDirectory);
    connections_->openAll();
    setHostConnections(connections_.get());
    common::install<DatabaseTables>(connections_.get());
    common::install<XmlDataSources>(connections_.get());
}

void HostProgram::closeDatabaseSources() {
    // Nothing happens when start stopped before the sources were opened.
    if (!connections_)
        return;
    common::install<DatabaseTables>(nullptr);
    common::install<XmlDataSources>(nullptr);
    setHostConnections(nullptr);
    connections_->closeAll();
    connections_.reset();
}

} // namespace host
