// The language commands.
#include "host/shell/commands/language_commands.h"

#include "host/data/program_calls.h"
#include "host/data/table_list_variables.h"
#include "host/draw/form_elements.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/model/dependencies.h"
#include "host/model/form_file_paths.h"
#include "host/model/language_files.h"
#include "host/model/recalculation.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/program/command_rules.h"
#include "host/shell/program/suite_files.h"
#include "platform/base/program_dir.h"
#include "platform/ui/message_box.h"

#include <algorithm>

namespace host {
namespace {

bool fileExists(const std::string& path) { return existingFile(path).has_value(); }

// An existing file is written over at the path existingFile found for it; only when none exists
// does pathToWrite give the path of the new file.
std::filesystem::path fileToWrite(const std::string& path) {
    if (auto existing = existingFile(path))
        return *existing;
    return pathToWrite(path);
}

// A language number that is already known leaves the list unchanged. A new one is appended and the
// list is sorted again by number, so numbers 1 and 3 plus 2 give 1, 2, 3.
void addLanguage(HostDocument& document, const FormLanguage& language) {
    auto& sprachen = document.sprachen;
    if (std::any_of(sprachen.begin(), sprachen.end(),
                    [&](const FormLanguage& known) { return known.nummer == language.nummer; }))
        return;
    sprachen.push_back(language);
    std::sort(sprachen.begin(), sprachen.end(),
              [](const FormLanguage& a, const FormLanguage& b) { return a.nummer < b.nummer; });
}

} // namespace

std::string languageFilePath(const HostDocument& document, int sprachNummer) {
    const std::string name = languageFileName(document.FormularDateiName, sprachNummer);
    // Both the missing form file name and a number that yields no file name give the empty path,
    // which every caller treats as a reason to stop.
    if (document.FormularDateiName.empty() || name.empty())
        return {};
    // A form kept under the name of a settings file (the password store) gets no language files beside it.
    if (isSettingsFile(document.formPath(), {platform::programDirectory(), platform::userConfigDirectory()}))
        return {};
    return joinPath(document.FormularVerzeichnis, name);
}

int newLanguageCommand(HostProgram& program, const platform::ui::Window* owner) {
    HostDocument& document = program.document;
    // Only the master adds languages, and only to an open form.
    if (!masterMode(program.session) || document.AktuellesFormular == 0)
        return 0;
    FormLanguage chosen;
    if (!chooseFormLanguage(owner, platform::programDirectory() / kSprachTabelle, chosen))
        return 0;
    const std::string path = languageFilePath(document, chosen.nummer);
    if (path.empty())
        return 0;
    FormDocument& form = document.document();
    // The new language's file starts with the texts shown now, marked as its own language's texts.
    if (!SprachTexteSpeichern(chosen.nummer, fileToWrite(path), document.AktuellesFormular))
        return 0;
    // The language joins the list only after its file was written, so a failed write leaves the
    // form's languages unchanged. The changed flag is cleared because the texts on screen now
    // match that file.
    addLanguage(document, chosen);
    document.TexteGeaendert = 0;
    form.AktuelleSprache = chosen.nummer;
    return 1;
}

int languageSwitchCommand(HostProgram& program, const platform::ui::Window*, int sprachNummer) {
    HostDocument& document = program.document;
    FormDocument& form = document.document();
    const std::string path = languageFilePath(document, sprachNummer);
    if (document.AktuellesFormular == 0 || path.empty())
        return 0;
    // The save question is asked only when a current language exists. With AktuelleSprache 0 there
    // is no language file to save into.
    if (document.TexteGeaendert && form.AktuelleSprache != 0) {
        platform::ui::beep();
        const auto answer = askUser(programText(322, "Save current changes made to language?"), kModelCaption,
                                    common::MessageButtons::YesNoCancel);
        if (answer == common::MessageAnswer::Cancel)
            return 0;
        if (answer == common::MessageAnswer::Yes) {
            // Yes writes the texts now shown into the current language's file before they are
            // replaced. No goes on to the switch without saving.
            const std::string current = languageFilePath(document, form.AktuelleSprache);
            if (!current.empty())
                SprachTexteSpeichern(form.AktuelleSprache, fileToWrite(current), document.AktuellesFormular);
            document.TexteGeaendert = 0;
        }
    }
    // A language without a file becomes current at once, and its file is created from the texts
    // now shown. The result is 0 because nothing was loaded, so nothing is recalculated.
    if (!fileExists(path)) {
        form.AktuelleSprache = sprachNummer;
        SprachTexteSpeichern(sprachNummer, fileToWrite(path), document.AktuellesFormular);
        document.TexteGeaendert = 0;
        return 0;
    }
    // A file that is refused leaves the texts of the current language on screen: the current language stays,
    // so that a later save does not write those texts into the refused file.
    if (!SprachTexteLaden(*existingFile(path), document.AktuellesFormular))
        return 0;
    form.AktuelleSprache = sprachNummer;
    // After the new texts are in, the table list variables are recomputed and the formulas are
    // translated again. The form is calculated only when that translation succeeded. The values,
    // placements and text regions are then refreshed and the form is repainted.
    RecomputeTableListVariables();
    document.FormelnUebersetzt = BuildZuordnung(form.calculation);
    if (document.FormelnUebersetzt)
        FormularBerechnen(form.calculation);
    RunAutoCalls();
    ListenWerteAktualisieren();
    PlazierAktuell();
    AllePlazierungenAktualisieren();
    // The loaded texts match the file, so nothing is left to save.
    document.TexteGeaendert = 0;
    TextRegionenNeuVermessen();
    if (document.repaint)
        document.repaint();
    return 1;
}

} // namespace host
