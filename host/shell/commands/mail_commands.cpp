// Mailing the open form with the desktop's mail composer.
#include "host/shell/commands/mail_commands.h"

#include "host/model/form_file.h"
#include "host/shell/dialogs/common/mail_texts.h"
#include "host/shell/dialogs/form/email_pages_dialog.h"
#include "platform/base/program_dir.h"
#include "platform/mail/mail.h"
#include "platform/process/command_line.h"
#include "platform/process/program_start.h"

#include <optional>
#include <string>

namespace host {
namespace {

// A mail that did not go out is told in the form's language, and the files written for it go.
void reportSendFailure(int formLanguage, const platform::mail::SendFailure& failure) {
    platform::mail::removeMailFolder();
    tellMailFailure(failure.fault == platform::mail::SendFault::NoMailProgram
                        ? noMailProgramText(formLanguage)
                        : mailNotSentText(formLanguage, failure.detail));
}

// The private mail folder, when a mail composer is there; without one the user is told what to do, a folder that
// cannot be made is named in a message.
std::optional<std::filesystem::path> mailFolder(int formLanguage) {
    if (platform::mail::BindMapi() != 0) {
        tellMailFailure(noMailProgramText(formLanguage));
        return std::nullopt;
    }
    const auto folder = platform::mail::mailFolder();
    if (!folder) {
        tellMailFailure(folder.error());
        return std::nullopt;
    }
    return *folder;
}

} // namespace

int mailFormCommand(HostProgram& program, const platform::ui::Window*) {
    if (program.document.AktuellesFormular == 0)
        return 0;
    const int language = program.document.document().AktuelleSprache;
    const auto folder = mailFolder(language);
    if (!folder)
        return 0;
    const std::filesystem::path file = *folder / kMailFormFile;
    if (FormularSpeichern(file.string()) == 0) {
        platform::mail::removeMailFolder();
        return 0;
    }
    const auto failed = platform::mail::sendDocument(
        file, [language](const platform::mail::SendFailure& failure) { reportSendFailure(language, failure); });
    if (failed) {
        reportSendFailure(language, *failed);
        return 0;
    }
    return 1;
}

std::string mailProgramCommand(const std::filesystem::path& program, const std::filesystem::path& document) {
    return platform::quoteArgument(program.string()) + " -e:" + kSupportMailAddress + " " +
           platform::quoteArgument(std::string("-ae:") + kSupportMailName) + " " +
           platform::quoteArgument("-d:" + document.string()) + " -ad:VKO.DOC";
}

int mailPagesCommand(HostProgram& program, const platform::ui::Window* owner,
                     const std::optional<FormAnsichtGroesse>& window) {
    if (program.document.AktuellesFormular == 0)
        return 0;
    const int language = program.document.document().AktuelleSprache;
    const std::filesystem::path programDirectory = platform::programDirectory();
    // The converter and the mail program are not part of the suite: without either the pages have nowhere to go.
    for (const char* needed : {kWordmailProgram, kMailProgram})
        if (!mailProgramInstalled(programDirectory / needed)) {
            tellMailFailure(programNotInstalledText(language, needed, programDirectory.string()));
            return 0;
        }
    const auto folder = mailFolder(language);
    if (!folder)
        return 0;
    if (EmailSeitenDialog(owner, {.programDirectory = programDirectory,
                                  .folder = *folder,
                                  .window = window,
                                  .formLanguage = language}) != 1) {
        platform::mail::removeMailFolder();
        return 0;
    }
    const std::string command =
        mailProgramCommand(programDirectory / kMailProgram, *folder / kWordmailDoneFile);
    platform::StartOptions options;
    options.workingDirectory = programDirectory.parent_path();
    options.chain = platform::ChainMembership::leave;
    if (!platform::startProgram(command, options)) {
        platform::mail::removeMailFolder();
        tellMailFailure("Fehler bei Starten:" + command);
        return 0;
    }
    return 1;
}

} // namespace host
