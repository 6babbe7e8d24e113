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

// Mail the form file: nothing (0) when no form is open or no mail composer is there; else the form is written
// as EMail.dlp into a private mail folder and the composer opens with it attached (1). A form that cannot be
// written shows the writer's message; a composer that cannot be started, or ends failing, says so.
int mailFormCommand(HostProgram& program, const platform::ui::Window* owner);

// The support mailbox the pages of a form are sent to.
inline constexpr const char* kSupportMailAddress = "support@localhost";
inline constexpr const char* kSupportMailName = "Support";
inline constexpr const char* kMailProgram = "EMAIL.EXE";

// The mail program's command text for the converted pages: recipient, display name, the converter's document
// and its attachment name.
std::string mailProgramCommand(const std::filesystem::path& program, const std::filesystem::path& document);

// Mail pages as a document: nothing (0) when no form is open or no mail composer is there; else the page
// choice writes the chosen pages and has the converter make a document of them; on OK the mail program is
// started from the program directory's parent with that document (1). A start that fails says so with the
// command text. The pages are framed by the form window `window`.
int mailPagesCommand(HostProgram& program, const platform::ui::Window* owner,
                     const std::optional<FormAnsichtGroesse>& window);

} // namespace host
