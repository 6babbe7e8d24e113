// Mailing the open form with the desktop's mail composer.
#pragma once

#include "host/draw/page_metafiles.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

inline constexpr const char* kMailFormFile = "EMail.dlp";

// Mail the form file: nothing (0) when no form is open; without a mail composer the user is told that no mail
// program was found and what to do (0). Else the form is written as EMail.dlp into a private mail folder and the
// composer opens with it attached (1). A form that cannot be written shows the writer's message; a composer that
// cannot be started, finds no mail program or ends failing says so in the form's language. A mail that fails
// leaves no file behind; the folder of one that went goes when the program ends.
int mailFormCommand(HostProgram& program, const platform::ui::Window* owner);

// The support mailbox the pages of a form are sent to.
inline constexpr const char* kSupportMailAddress = "support@localhost";
inline constexpr const char* kSupportMailName = "Support";
inline constexpr const char* kMailProgram = "EMAIL.EXE";

// The mail program's command text for the converted pages: recipient, display name, the converter's document
// and its attachment name.
std::string mailProgramCommand(const std::filesystem::path& program, const std::filesystem::path& document);

// Mail pages as a document: nothing (0) when no form is open; when the converter or the mail program is not in
// the program directory, or no mail composer is there, the user is told so and what to do (0). Else the page
// choice writes the chosen pages and has the converter make a document of them; on OK the mail program is
// started from the program directory's parent with that document (1). A start that fails says so with the
// command text. Pages of a mail that does not go are removed. The pages are framed by the form window `window`.
int mailPagesCommand(HostProgram& program, const platform::ui::Window* owner,
                     const std::optional<FormAnsichtGroesse>& window);

} // namespace host
