// The host's dialog utilities: the shared message buffers, centring over the form view and the four keystroke
// filters of edit controls.
#pragma once

#include "dialog_ids/D_HILFTEXT_EDIT.h"
#include "platform/ui/dialog.h"
#include "platform/ui/placement.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string>

namespace host {

// Program-wide buffers (each exists once; every use overwrites them).
inline constexpr int kMessageLimit = 301;
inline constexpr int kCaptionLimit = 83;
extern char MessageBuffer[kMessageLimit + 1]; // the message being shown
extern char ErrorCaption[kCaptionLimit + 1];  // the caption of the next error box
extern int GreekMode;                         // Greek-letter input of GreekEditProc: 0 off, 1 on

// String ids of the Greek-mode label of the text editors.
inline constexpr int kGreekLetterLabel = 306;  // "<F1> : greek letter" (mode off)
inline constexpr int kNormalLetterLabel = 307; // "<F1> : normal letter" (mode on)
// The Greek-mode label's control: GREEK_LABEL in every template with a Greek edit, whose code checks its id is this.
inline constexpr int kGreekLabelControl = dialog_ids::d_hilftext_edit::kGreekLabel;

// Copies string `id` of the program's string table into MessageBuffer (cut at kMessageLimit bytes) and returns it.
const char* loadMessage(int id);

// The windows dialogs centre over: the form view while it exists, else the main frame; with neither, the desktop.
void setCentringReferences(const platform::ui::Window* formView, const platform::ui::Window* mainFrame);

// Top-left corner of a centred window (see platform/ui/placement.h).
using platform::ui::centredPosition;
// Moves the dialog over the centring reference (size unchanged).
void CentreDialog(platform::ui::Dialog& dialog, int offset);

// Loads the template file of `program` from `directory` into the program's templates, once per run and file; an
// error names the file and line.
platform::Status loadTemplatesOnce(const platform::ui::ProgramDialogs& program, const std::filesystem::path& directory);
// Opens the template `name` as a modal dialog over `owner` once its template file is `loaded` (what the file's
// register function returned); the dialog's result, or 0 after an error box when the file could not be loaded.
int runProgramDialog(const platform::Status& loaded, const char* name, platform::ui::DialogProcedure& procedure,
                     const platform::ui::Window* owner);
// The same for the template file of `program`, loaded from the program directory when it is not yet.
int runProgramDialog(const platform::ui::ProgramDialogs& program, const char* name,
                     platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner);

// Keystroke filters for edit controls (install with Dialog::addKeyFilter). Refused characters beep.
bool NameCharEditProc(platform::ui::Dialog& dialog, int id, platform::ui::KeyStroke& stroke); // A-Z a-z 0-9 _
bool DigitEditProc(platform::ui::Dialog& dialog, int id, platform::ui::KeyStroke& stroke);    // 0-9
// Digits; each of + - . D E d e once per field, a comma typed as the point; Ctrl+C and Ctrl+V.
bool NumberEditProc(platform::ui::Dialog& dialog, int id, platform::ui::KeyStroke& stroke);
// F1 toggles GreekMode and relabels the Greek-mode label; in Greek mode letters become the symbol face's Greek codes.
bool GreekEditProc(platform::ui::Dialog& dialog, int id, platform::ui::KeyStroke& stroke);

// Sets the Greek-mode label (kGreekLabelControl) to the label of the current GreekMode.
void showGreekModeLabel(platform::ui::Dialog& dialog);

// Makes the dialog taller by `dialogUnits` of its own font's dialog units.
void growDialogDown(platform::ui::Dialog& dialog, int dialogUnits);
// The text of control `id`; empty when it has none.
std::string controlText(const platform::ui::Dialog& dialog, int id);
// The text of the chosen item of list or combo `id`; empty when none is chosen.
std::string selectedItemText(const platform::ui::Dialog& dialog, int id);
// The deletion question 308 "Are you sure!" with OK and Cancel; true on OK.
bool confirmDeletion();

} // namespace host
