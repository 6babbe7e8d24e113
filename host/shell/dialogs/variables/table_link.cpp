// D_TAB_OPEN, the table link dialog.
#include "host/shell/dialogs/variables/table_link.h"

#include "common/installable.h"
#include "common/language.h"
#include "dialog_ids/D_TAB_OPEN.h"
#include "host/data/database_tables.h"
#include "host/draw/draw_services.h"
#include "host/model/form_document.h"
#include "host/model/form_file_paths.h"
#include "host/model/form_tables.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/directory_lists.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/dialogs/variables/variable_editing.h"
#include "platform/base/numbers.h"
#include "platform/process/program_start.h"
#include "platform/process/text_editor.h"

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::d_tab_open;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::Notification;

// Shows the text with a single OK button, the information icon and no caption unless the caller
// gives them.
void systemBox(const std::string& text, common::MessageIcon icon = common::MessageIcon::Information,
               std::optional<std::string> caption = std::nullopt) {
    common::messageSink().ask(text, caption, common::MessageButtons::Ok, icon);
}

// Why a combination of the link's choices was refused.
enum class Refused { StringFromInput, StringFromSeries, DatabaseWithoutInput };

// Message 216 with a line that says what to change, in the form's language. Texts are Windows-1252 bytes.
void invalidCombination(Refused why) {
    namespace lang = platform::language;
    const common::LanguageTable stringFromInput(
        {{{lang::kGerman}, "Mit \"Eing.\" oder \"Loop_\" kann der Wert nicht als Zeichenkette ausgegeben werden."},
         {{lang::kFrench}, "Avec \"Eing.\" ou \"Loop_\", la valeur ne peut pas \xeatre sortie comme cha\xeene."},
         {{lang::kSpanish}, "Con \"Eing.\" o \"Loop_\" el valor no puede salir como cadena."},
         {{lang::kSwedish}, "Med \"Eing.\" eller \"Loop_\" kan v\xe4rdet inte matas ut som str\xe4ng."}},
        "With \"Eing.\" or \"Loop_\" the value cannot be output as a string.");
    const common::LanguageTable stringFromSeries(
        {{{lang::kGerman}, "Eine Reihen-Abh\xe4ngigkeit kann nicht als Zeichenkette ausgegeben werden."},
         {{lang::kFrench}, "Une d\xe9pendance de s\xe9rie ne peut pas \xeatre sortie comme cha\xeene."},
         {{lang::kSpanish}, "Una dependencia de serie no puede salir como cadena."},
         {{lang::kSwedish}, "Ett serieberoende kan inte matas ut som str\xe4ng."}},
        "A series dependency cannot be output as a string.");
    const common::LanguageTable databaseWithoutInput(
        {{{lang::kGerman},
          "Eine Datenbank- oder Excel-Tabelle wird \xfc"
          "ber \"Eing.\" gelesen."},
         {{lang::kFrench},
          "Une table de base de donn\xe9"
          "es ou Excel est lue par \"Eing.\"."},
         {{lang::kSpanish}, "Una tabla de base de datos o de Excel se lee con \"Eing.\"."},
         {{lang::kSwedish}, "En databas- eller Excel-tabell l\xe4ses med \"Eing.\"."}},
        "A database or Excel table is read through \"Eing.\".");
    // StringFromInput and StringFromSeries choose their own tables; any other reason gets the
    // database hint.
    const common::LanguageTable& hint = why == Refused::StringFromInput    ? stringFromInput
                                        : why == Refused::StringFromSeries ? stringFromSeries
                                                                           : databaseWithoutInput;
    // Message 216 comes first, then the hint in the current form document's language
    // (AktuelleSprache).
    systemBox(programText(216, "Invalid combination!") + "\n" + hint.choose(currentFormDocument().AktuelleSprache));
}

// The table kind of the variable with that short name; nothing when there is none.
std::optional<int> tableKindOf(const std::string& kurz) {
    // The variable is found by its short name in the Kurz field; a formula that tableReferenceKind
    // cannot read gives kind 0, so nothing is returned only when no variable has that short name.
    const ObjNr variable = recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(kurz));
    if (variable == 0)
        return std::nullopt;
    std::string formel;
    recordStore().getText(formTables().Variable, variable, "Formel", formel);
    return tableReferenceKind(formel).value_or(0);
}

// Works on its own copies of the format, match choice, string output and series flags, and writes
// the caller's link only when ok() accepts, so Cancel leaves it unchanged. The caller's link must
// outlive the dialog.
class TableLinkProcedure final : public platform::ui::DialogProcedure {
public:
    TableLinkProcedure(TableLinkState& link, ObjNr leaveOut) : link_(link), leaveOut_(leaveOut) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kTableDirectory, 255).logIfFailed();
        dialog.setTextLimit(kTableName, 30).logIfFailed();
        // The directory is the path up to its last backslash; for "C:\T\a.DTA" that is "C:\T". A
        // path without a backslash, or a directory the lists cannot enter, falls back to the form
        // folder from the parameter file.
        const size_t slash = link_.path.find_last_of('\\');
        std::string directory = slash == std::string::npos ? std::string() : link_.path.substr(0, slash);
        if (directory.empty() || !lists_.change(resolveListedDirectory(directory)))
            lists_.change(resolveListedDirectory(parameter().FormularOrdner));
        format_ = link_.format;
        // kExact is the starting choice; setChoicesFromKind then overrides it for kinds that carry
        // a match choice.
        choice_ = kExact;
        // showFormat with changed false keeps the saved table name and, in a database format,
        // lists the saved link's columns.
        showFormat(dialog, false);
        dialog.setText(kTableName, link_.fileName).logIfFailed();
        setChoicesFromKind(dialog);
        if (DialogTextFont)
            dialog.setFont(kTableDependency, *DialogTextFont).logIfFailed();
        // The three fixed entries take positions 0, 1 and 2; dependencyChanged relies on position
        // 0 being "Keine" and position 1 being "Eing.".
        for (const char* fixed : {"Keine", "Eing.", "Loop_"})
            (void)dialog.addString(kTableDependency, fixed);
        RecordStore& store = recordStore();
        // After them come the short names of all other variables, leaving out leaveOut_.
        for (ObjNr v = store.NextObjekt(formTables().Variable, 0); v != 0; v = store.NextObjekt(formTables().Variable, v)) {
            if (v == leaveOut_)
                continue;
            std::string kurz;
            store.getText(formTables().Variable, v, "Kurz", kurz);
            (void)dialog.addString(kTableDependency, kurz);
        }
        // A saved dependency that is not in the list selects position 0, "Keine".
        auto index = dialog.findStringExact(kTableDependency, link_.dependency);
        dialog.setCurrentSelection(kTableDependency, index.ok() ? *index : 0).logIfFailed();
        dialog.setCheck(kIgnoreDirectory, true).logIfFailed();
        if (auto found = dialog.findStringExact(kTables, link_.fileName); found.ok())
            dialog.setCurrentSelection(kTables, *found).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kTables && code == Notification::SelChange) {
            chooseTable(dialog);
        } else if (id == kTableDirectories && code == Notification::DoubleClicked) {
            // In a database format this list holds columns, so a double click enters a directory
            // only for file formats; the name field is then reset to the file pattern.
            if (!isDatabaseFormat(format_) && lists_.enter(selectedItemText(dialog, kTableDirectories))) {
                showFiles(dialog);
                dialog.setText(kTableName, pattern()).logIfFailed();
            }
        } else if (id == kTableDependency && code == Notification::SelChange) {
            dependencyChanged(dialog);
        } else if (code != Notification::Clicked) {
            return;
        } else if (id == kAscii || id == kVellum || id == kDatabase || id == kExcel) {
            // format_ is the offset of the clicked radio from kAscii, and showFormat checks kAscii
            // + format_ to show it again.
            format_ = id - kAscii;
            showFormat(dialog, true);
        } else if (id == kExact || id == kRounding || id == kInterpolation) {
            // choice_ keeps the radio id itself, not an offset; ok() and setChoicesFromKind
            // subtract kExact where a number is needed.
            choice_ = id;
            dialog.checkRadio(kExact, kInterpolation, id).logIfFailed();
        } else if (id == kAsString) {
            toggleString(dialog);
        } else if (id == kTableShow || id == kTableEdit) {
            view(dialog, id == kTableEdit);
        } else if (id == kTableOk) {
            ok(dialog);
        } else if (id == kTableCancel || id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    // VELLUM tables are listed as *.TXT; every other file format as *.DTA.
    std::string pattern() const { return format_ == kVellumTable ? "*.TXT" : "*.DTA"; }

    void showFiles(Dialog& dialog) { lists_.fill(dialog, pattern()); }

    // File formats label the second list as directories and fill both lists from the current
    // directory. Database formats label it "Zuordnung:", list the database tables in kTables and
    // that table's columns in the second list. After a format change the name is cleared and the
    // dependency rechecked, so a database format with a dependency other than "Eing." is refused
    // at once.
    void showFormat(Dialog& dialog, bool changed) {
        dialog.checkRadio(kAscii, kExcel, kAscii + format_).logIfFailed();
        if (!isDatabaseFormat(format_)) {
            dialog.setText(kTableListLabel, "Verzeichnisse:").logIfFailed();
            if (changed)
                dialog.setText(kTableName, pattern()).logIfFailed();
            showFiles(dialog);
            return;
        }
        dialog.setText(kTableListLabel, "Zuordnung:").logIfFailed();
        dialog.resetContent(kTables).logIfFailed();
        dialog.resetContent(kTableDirectories).logIfFailed();
        const auto tables = common::installed<DatabaseTables>().ListDbTables(format_);
        for (const std::string& table : tables.value_or(std::vector<std::string>{}))
            (void)dialog.addString(kTables, table);
        if (changed) {
            dialog.setText(kTableName, "").logIfFailed();
            dependencyChanged(dialog);
        } else {
            listColumns(dialog, link_.fileName, link_.column);
            dialog.show(kRounding, false).logIfFailed();
            dialog.show(kInterpolation, false).logIfFailed();
        }
    }

    // An empty table name leaves the column list empty, and a failed column query lists no
    // columns; the saved column is selected only when it is found exactly.
    void listColumns(Dialog& dialog, const std::string& table, const std::string& selected) {
        dialog.resetContent(kTableDirectories).logIfFailed();
        if (table.empty())
            return;
        const auto columns = common::installed<DatabaseTables>().ListDbColumns(format_, table);
        for (const std::string& column : columns.value_or(std::vector<std::string>{}))
            (void)dialog.addString(kTableDirectories, column);
        if (auto found = dialog.findStringExact(kTableDirectories, selected); found.ok())
            dialog.setCurrentSelection(kTableDirectories, *found).logIfFailed();
    }

    // In a file format only the name field changes; in a database format the columns of the chosen
    // table are listed with none selected.
    void chooseTable(Dialog& dialog) {
        const std::string table = selectedItemText(dialog, kTables);
        dialog.setText(kTableName, table).logIfFailed();
        if (isDatabaseFormat(format_)) {
            dialog.setText(kTableListLabel, "Zuordnung:").logIfFailed();
            listColumns(dialog, table, {});
        }
    }

    void showChoices(Dialog& dialog, bool exact, bool rounding, bool interpolation) {
        dialog.show(kExact, exact).logIfFailed();
        dialog.show(kRounding, rounding).logIfFailed();
        dialog.show(kInterpolation, interpolation).logIfFailed();
    }

    // Reverses the kind encoding of ok(): 1 to 3 choose exact, rounding or interpolation; -7 is a
    // series dependency with exact matching only; -6 and -2 show no choices, -2 also checking
    // string output; -3 to -5 are string output with the choice counted from kExact. Any other
    // kind, such as 0 or -1, shows no choices.
    void setChoicesFromKind(Dialog& dialog) {
        const int kind = link_.kind;
        asString_ = false;
        loop_ = false;
        // Rounding and interpolation are offered only for file formats.
        showChoices(dialog, true, !isDatabaseFormat(format_), !isDatabaseFormat(format_));
        if (kind >= 1 && kind <= 3) {
            choice_ = kExact + kind - 1;
        } else if (kind == -7) {
            showChoices(dialog, true, false, false);
            loop_ = true;
        } else if (kind == -6 || kind == -2) {
            showChoices(dialog, false, false, false);
            asString_ = kind == -2;
        } else if (kind >= -5 && kind <= -3) {
            choice_ = kExact + (kind == -3 ? 0 : kind == -4 ? 1 : 2);
            asString_ = true;
        } else {
            showChoices(dialog, false, false, false);
        }
        // String output never offers interpolation.
        if (asString_)
            dialog.show(kInterpolation, false).logIfFailed();
        dialog.checkRadio(kExact, kInterpolation, choice_).logIfFailed();
        dialog.setCheck(kAsString, asString_).logIfFailed();
    }

    // The dependency is the text shown in the combo box.
    std::string dependency(const Dialog& dialog) const { return controlText(dialog, kTableDependency); }

    // Turning string output on is refused with dependency "Eing." or "Loop_" or a series
    // dependency; turning it off is always allowed. When it goes on, an interpolation choice
    // becomes exact and interpolation is hidden, database formats also hide rounding, and "Keine"
    // hides all choices. When it goes off, database formats with a variable dependency offer only
    // exact, and "Keine" hides all choices.
    void toggleString(Dialog& dialog) {
        const std::string dep = dependency(dialog);
        const bool allowed = (dep != "Eing." && dep != "Loop_" && !loop_) || asString_;
        if (!allowed) {
            dialog.setCheck(kAsString, false).logIfFailed();
            invalidCombination(loop_ ? Refused::StringFromSeries : Refused::StringFromInput);
            return;
        }
        showChoices(dialog, true, true, true);
        asString_ = !asString_;
        if (asString_) {
            if (choice_ == kInterpolation)
                choice_ = kExact;
            dialog.show(kInterpolation, false).logIfFailed();
            if (isDatabaseFormat(format_))
                dialog.show(kRounding, false).logIfFailed();
            if (dep == "Keine")
                showChoices(dialog, false, false, false);
        } else if (dep != "Keine") {
            if (isDatabaseFormat(format_))
                showChoices(dialog, true, false, false);
        } else {
            showChoices(dialog, false, false, false);
        }
        dialog.checkRadio(kExact, kInterpolation, choice_).logIfFailed();
        dialog.setCheck(kAsString, asString_).logIfFailed();
    }

    // String output with "Eing." or "Loop_" is refused and the dependency falls back to position
    // 0. "Keine", "Loop_" and "Eing." show no match choices; in a database format anything but
    // "Eing." is refused and switched to position 1. A variable whose own kind is -6 becomes a
    // series dependency with exact matching only, refused with string output.
    void dependencyChanged(Dialog& dialog) {
        const std::string dep = dependency(dialog);
        if (asString_ && (dep == "Eing." || dep == "Loop_")) {
            dialog.setCurrentSelection(kTableDependency, 0).logIfFailed();
            invalidCombination(Refused::StringFromInput);
            return;
        }
        // loop_ is cleared first so only a variable of kind -6 sets it again below.
        loop_ = false;
        showChoices(dialog, true, true, true);
        if (dep == "Keine" || dep == "Loop_" || dep == "Eing.") {
            showChoices(dialog, false, false, false);
            if (dep != "Eing." && isDatabaseFormat(format_)) {
                invalidCombination(Refused::DatabaseWithoutInput);
                dialog.setCurrentSelection(kTableDependency, 1).logIfFailed();
            }
        } else {
            const std::optional<int> kind = tableKindOf(dep);
            // A short name with no variable behind it ends here with the insufficient memory
            // message.
            if (!kind) {
                insufficientMemory();
                return;
            }
            if (*kind == -6) {
                if (asString_) {
                    dialog.setCurrentSelection(kTableDependency, 0).logIfFailed();
                    invalidCombination(Refused::StringFromSeries);
                    showChoices(dialog, false, false, false);
                    return;
                }
                showChoices(dialog, true, false, false);
                loop_ = true;
                choice_ = kExact;
            } else if (isDatabaseFormat(format_)) {
                showChoices(dialog, true, false, false);
                choice_ = kExact;
            }
            dialog.checkRadio(kExact, kInterpolation, choice_).logIfFailed();
        }
        if (asString_)
            dialog.show(kInterpolation, false).logIfFailed();
    }

    // The file of field 451 in the current directory, with its extension.
    std::string typedFile(const Dialog& dialog) const {
        std::string name = controlText(dialog, kTableName);
        if (!name.empty() && name.find('.') == std::string::npos)
            name += format_ == kVellumTable ? ".TXT" : ".DTA";
        return name;
    }

    // Works only for the ASCII format. Showing needs the file to exist, found without regard to
    // case; editing may start on a name that is not found, using it as typed. An external editor
    // gets its own command text, otherwise v_izur in the program directory gets the file and 1 for
    // editing or 0 for showing.
    void view(Dialog& dialog, bool edit) {
        if (format_ == kVellumTable) {
            systemBox(programText(218, "This function has not been implemented for the VELLUM format"),
                      common::MessageIcon::Information, "ZERVOLAN");
            return;
        }
        if (isDatabaseFormat(format_)) {
            systemBox(programText(217, "This function has not been implemented for the ODBC Database format"),
                      common::MessageIcon::Information, "ZERVOLAN");
            return;
        }
        const std::optional<std::string> found = findFileIgnoringCase(lists_.directory(), typedFile(dialog));
        const std::string file = joinPath(lists_.directory(), found.value_or(typedFile(dialog)));
        if (!edit && !found) {
            ShowError(programText(220, "File is not available or has wrong format!"));
            return;
        }
        const Parameter& settings = parameter();
        // Each part quoted: the start splits the text into an argument vector, never through a shell.
        const std::string command =
            settings.ExternerEditor
                ? platform::textEditorCommandText(settings.EditorProgramm, file)
                : "\"" + joinPath(settings.ProgrammVerzeichnis, "v_izur") + "\" \"" + file + "\" " + (edit ? "1" : "0");
        // A file name holding a double quote would break the quoting of the command, so it is
        // reported as a failed start without starting anything.
        if (file.find('"') != std::string::npos || !platform::startProgram(command).ok())
            systemBox(platform::formatC(programText(61450, "Fehler bei Start Programm '%s' !").c_str(), command.c_str()),
                      common::MessageIcon::Error);
    }

    // An empty name is refused with message 219 and focus on the name. The result is built on a
    // copy so any refusal below leaves link_ as it was.
    void ok(Dialog& dialog) {
        const std::string typed = controlText(dialog, kTableName);
        if (typed.empty()) {
            ShowError(programText(219, "Input is not complete!"));
            dialog.setFocus(kTableName).logIfFailed();
            return;
        }
        TableLinkState result = link_;
        result.fileName = isDatabaseFormat(format_) ? typed : typedFile(dialog);
        // For a database the typed table name is both file name and path, and the column comes
        // from the second list.
        if (isDatabaseFormat(format_)) {
            result.column = selectedItemText(dialog, kTableDirectories);
            result.path = result.fileName;
        } else {
            // A table file must exist in the current directory; it is stored with the case found
            // on disk. With the ignore-directory box checked the path is the bare name, otherwise
            // the directory plus a backslash plus the name.
            const std::optional<std::string> found = findFileIgnoringCase(lists_.directory(), result.fileName);
            if (!found) {
                askUser(programText(197, "File cannot be loaded!"), kModelCaption, common::MessageButtons::Ok);
                dialog.setFocus(kTableName).logIfFailed();
                return;
            }
            result.fileName = *found;
            auto ignore = dialog.isChecked(kIgnoreDirectory);
            result.path = ignore.ok() && *ignore
                              ? result.fileName
                              : withoutTrailingSeparator(lists_.directory()) + "\\" + result.fileName;
            result.column.clear();
        }
        result.dependency = dependency(dialog);
        // Kind encoding read back by setChoicesFromKind: string output gives -2 with "Keine", else
        // -3, -4 or -5 for exact, rounding or interpolation; "Loop_" gives -6, "Eing." -1, "Keine"
        // 0. A variable dependency gives -7 when that variable is a series, else 1 to 3 by the
        // choice; rounding, for example, gives 2.
        if (asString_) {
            result.kind = result.dependency == "Keine" ? -2 : -3 - (choice_ - kExact);
        } else if (result.dependency == "Loop_") {
            result.kind = -6;
        } else if (result.dependency == "Eing.") {
            result.kind = -1;
        } else if (result.dependency == "Keine") {
            result.kind = 0;
        } else {
            const std::optional<int> kind = tableKindOf(result.dependency);
            if (!kind) {
                insufficientMemory();
                return;
            }
            result.kind = *kind == -6 ? -7 : choice_ - kExact + 1;
        }
        result.format = format_;
        // The formula must be readable back: a blank in the path or column, or a link too long, is refused here.
        if (!tableLinkFormula(result)) {
            dialog.setFocus(kTableName).logIfFailed();
            return;
        }
        link_ = result;
        dialog.end(1);
    }

    // The caller's link, written only when ok() accepts.
    TableLinkState& link_;
    ObjNr leaveOut_;
    // The directory lists use the directory field, the file list and the directory list, in that
    // order.
    DirectoryFileLists lists_{kTableDirectory, kTables, kTableDirectories};
    // Offset from kAscii of the checked format radio.
    int format_ = kAsciiTable;
    // Id of the checked match radio, from kExact to kInterpolation.
    int choice_ = kExact;
    bool asString_ = false;
    // Set when the dependency is a variable of kind -6; such a link offers exact matching only and
    // refuses string output.
    bool loop_ = false;
};

} // namespace

int runTableLinkDialog(const platform::ui::Window* owner, TableLinkState& link, ObjNr leaveOut) {
    TableLinkProcedure procedure(link, leaveOut);
    return runVariableDialog("D_TAB_OPEN", procedure, owner);
}

} // namespace host
