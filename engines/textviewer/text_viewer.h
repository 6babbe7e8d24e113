// The suite's read-only text viewer: shows one Windows-1252 text file given on its command line.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/launcher.h"

#include <QString>

#include <filesystem>
#include <memory>

class QPlainTextEdit;

namespace engines {

// The text of the file as the viewer shows it: Windows-1252 decoded, CR LF and lone CR as line breaks.
platform::Result<QString> viewerText(const std::filesystem::path& file);

// The viewer's window: the text, read-only, in a fixed-pitch face, captioned with the file's name.
std::unique_ptr<QPlainTextEdit> makeViewerWindow(const QString& caption, const QString& text);

// The program: the first argument names the file (a Windows-style path relative to the working
// directory). Shows the window maximized until the user closes it. A missing argument or file is
// reported in a message box. Returns the exit code.
int runTextViewer(const platform::ui::ProgramArguments& arguments);

} // namespace engines
