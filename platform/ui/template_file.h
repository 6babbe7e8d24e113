// Dialog template files: one UTF-8 text file per program in the suite directory, read into the template registry.
//
// Format, line by line (blank lines and lines starting with '#' are skipped; indentation is free):
//
//     dialog DIALOG_NEW_CALC 270 124 centred    a template: name, width and height in dialog units, flags
//       names de=DIALOG_NEW_CALC en=DIALOG_E_NEW_CALC fr=DIALOG_F_NEW_CALC
//                                               optional, before the texts: one layout under one name per
//                                               language (de, en, fr, es, sw)
//       font "MS Sans Serif" 8                  optional; "MS Sans Serif" 8 when missing
//       caption "Zervolan"                      the same text in every language, or
//       caption                                 one text per language on the lines that follow
//         de "Einstellungen"
//         en "Options"
//         fr "Options"
//       static -1 10 8 250 20 "Text"            a control: kind, id, x, y, width, height, flags, text
//       checkbox STANDARD_PULLEYS=1112 18 67 136 10 auto
//         de "Standardscheiben"                 (its texts by language, as for the caption)
//         en "Standard pulley"
//         fr "Poulies standards"
//       defbutton IDOK 10 104 120 14 "OK"
//     end
//
// Texts stand in double quotes (\" is a quote, \\ a backslash) and are converted to Windows-1252; a character
// that code page lacks is an error. A control without a text has an empty one. Ids are numbers (-1 for none), the
// standard ids IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, or NAME=NUMBER for a control the code
// addresses: the name is UPPER_SNAKE and stands for one number throughout the file; the build makes it the constant
// dialog_ids::<layout>::kName of "dialog_ids/<LAYOUT>.h" (cmake/DialogIds.cmake).
// Kinds: static picture frame edit button defbutton ownerbutton checkbox radio groupbox listbox combobox
// scrollbar listview treeview tab. Control flags: disabled hidden group auto readonly multiline wantreturn
// password center right border vscroll hscroll sorted multiselect ownerdraw notify comboedit vertical textleft.
// Dialog flags: centred topmost nocaption resizable.
#pragma once

#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/dialog_template.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class TemplateRegistry;

// A program's template file. Its ids are declared in it (NAME=NUMBER); the code uses the constants the build
// makes from them.
struct ProgramDialogs {
    std::string_view file; // "vbeltcalc.dlg", in the suite directory
};

// One template of a file, with the layout it came from.
struct TemplateFileEntry {
    std::string layout;   // the name on the `dialog` line
    std::string language; // "de", "en", ... for a layout with a `names` line; empty otherwise
    DialogTemplate tmpl;
};

// Limits of a template file; anything larger is refused as malformed.
inline constexpr std::size_t kMaxTemplateFileBytes = 4u << 20;
inline constexpr std::size_t kMaxTemplateLineBytes = 8192;

// Parses the text of a template file. An error reads "line <n>: <what is wrong>". Never reads outside the text,
// whatever it holds.
Result<std::vector<TemplateFileEntry>> parseTemplateFile(std::string_view text);

// Reads `file` and adds its templates to `registry` (all of them or, on an error, none). An error names the
// file and the line.
Status loadTemplateFile(const std::filesystem::path& file, TemplateRegistry& registry);

// Adds the program's template file from `directory` to the program's templates.
Status loadProgramTemplates(const ProgramDialogs& program,
                            const std::filesystem::path& directory = platform::programDirectory());

// As loadProgramTemplates; a failure is reported on standard error and in a message box. False on failure.
bool loadProgramTemplatesOrReport(const ProgramDialogs& program);
// Reports a failed load of templates as loadProgramTemplatesOrReport does; whether `loaded` succeeded.
bool reportTemplateLoad(const Status& loaded);

} // namespace platform::ui
