// The editor command of the settings, with the desktop's editor for the Windows default.
#include "platform/process/text_editor.h"

#include "platform/base/text_compare.h"
#include "platform/process/command_line.h"

#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

// Only blank text (nothing, spaces or tabs) and notepad with or without ".exe", in any case, stand
// for the desktop editor; "notepad.com" or "gedit" do not.
bool standsForDesktopEditor(std::string_view editorProgram) {
    return editorProgram.find_first_not_of(" \t") == std::string_view::npos ||
           equalsNoCase(editorProgram, "notepad.exe") || equalsNoCase(editorProgram, "notepad");
}

// The words of an editor variable ("code --wait"); none when it is unset or blank.
std::vector<std::string> variableWords(const char* name) {
    // Splits at any whitespace, so a variable that is set but blank, such as " ", gives no words,
    // just as an unset one does.
    std::vector<std::string> words;
    if (const char* value = std::getenv(name)) {
        std::istringstream in(value);
        for (std::string word; in >> word;)
            words.push_back(word);
    }
    return words;
}

} // namespace

// Any other setting becomes the single first element even when it holds spaces, so "/opt/my
// editor/ed" stays one program. The file is always the last element.
std::vector<std::string> textEditorCommand(std::string_view editorProgram, const std::filesystem::path& file) {
    std::vector<std::string> command;
    if (!standsForDesktopEditor(editorProgram)) {
        command.emplace_back(editorProgram);
    } else {
        // VISUAL is tried first, EDITOR only when VISUAL yields no words, and xdg-open when
        // neither does.
        command = variableWords("VISUAL");
        if (command.empty())
            command = variableWords("EDITOR");
        if (command.empty())
            command.emplace_back("xdg-open");
    }
    command.push_back(file.string());
    return command;
}

std::string textEditorCommandText(std::string_view editorProgram, const std::filesystem::path& file) {
    std::string text;
    for (const std::string& part : textEditorCommand(editorProgram, file)) {
        if (!text.empty())
            text += ' ';
        // Each part goes through quoteArgument, and parts are separated by one space, with none
        // before the first.
        text += quoteArgument(part);
    }
    return text;
}

Result<pid_t> startTextEditor(std::string_view editorProgram, const std::filesystem::path& file,
                              const StartOptions& options) {
    return startProgram(textEditorCommandText(editorProgram, file), options);
}

} // namespace platform
