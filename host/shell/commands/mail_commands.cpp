// Mailing the open form with the desktop's mail composer.
#include "host/shell/commands/mail_commands.h"

#include "common/message_sink.h"
#include "host/model/form_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/form/email_pages_dialog.h"
#include "platform/base/program_dir.h"
#include "platform/mail/mail.h"
#include "platform/process/command_line.h"
#include "platform/process/program_start.h"

#include <optional>
#include <string>

namespace host {
namespace {

// The private mail folder, when a form is open and a mail composer is there; a folder that cannot be made is
// named in a message.
std::optional<std::filesystem::path> mailFolderOfOpenForm(const HostProgram& program) {
    if (program.document.AktuellesFormular == 0 || platform::mail::BindMapi() != 0)
        return std::nullopt;
    const auto folder = platform::mail::mailFolder();
    if (!folder) {
        common::showMessage(folder.error(), std::string(kModelCaption), common::MessageIcon::Error);
        return std::nullopt;
    }
    return *folder;
}

} // namespace

int mailFormCommand(HostProgram& program, const platform::ui::Window*) {
    const auto folder = mailFolderOfOpenForm(program);
    if (!folder)
        return 0;
    const std::filesystem::path file = *folder / kMailFormFile;
    if (FormularSpeichern(file.string()) == 0)
        return 0;
    const platform::Status sent = platform::mail::sendDocument(file, [](const std::string& failure) {
        common::showMessage(failure, std::string(kModelCaption), common::MessageIcon::Error);
    });
    if (!sent) {
        common::showMessage(sent.error(), std::string(kModelCaption), common::MessageIcon::Error);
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
    const auto folder = mailFolderOfOpenForm(program);
    if (!folder)
        return 0;
    const std::filesystem::path programDirectory = platform::programDirectory();
    if (EmailSeitenDialog(owner, {.programDirectory = programDirectory, .folder = *folder, .window = window}) != 1)
        return 0;
    const std::string command =
        mailProgramCommand(programDirectory / kMailProgram, *folder / kWordmailDoneFile);
    platform::StartOptions options;
    options.workingDirectory = programDirectory.parent_path();
    options.chain = platform::ChainMembership::leave;
    if (!platform::startProgram(command, options)) {
        common::showMessage("Fehler bei Starten:" + command, std::string(kModelCaption),
                            common::MessageIcon::Error);
        return 0;
    }
    return 1;
}

} // namespace host
