// Starting calculation programs from command texts and the form's event commands.
#include "host/data/program_calls.h"

#include "common/message_sink.h"
#include "host/data/design_status_watch.h"
#include "host/data/program_paths.h"
#include "host/data/program_values.h"
#include "host/data/series_run.h"
#include "host/data/user_dll_calls.h"
#include "host/draw/result_text_files.h"
#include "host/model/form_document.h"
#include "host/model/recalculation.h"
#include "host/model/user_messages.h"
#include "host/model/var_typ.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/process/command_line.h"
#include "platform/process/exchange_wait.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {
namespace {

// Region numbers of the `Text` records that are calls without a place on the page.
constexpr int kEventCommand = -2;
// Records in this region hold a library call spec handed to CallUserDllSpec instead of a command
// line.
constexpr int kUserDllCall = -3;

// True only while StartCalculationProgram waits for the chain. A second start in that time returns
// 0, and calculationProgramRunning reports it.
bool programRunning = false;


// One collected call: the `Text` record and its command text as read before any call of the batch
// runs.
struct CallText {
    ObjNr nr = 0;
    std::string inhalt;
};

// The `Text` records of a region that pass `wanted` (given the record), with their command texts, in store
// order. Collected before any is run: a program's run lets the user work on the form meanwhile.
template <typename Wanted>
std::vector<CallText> callTexts(int region, Wanted wanted) {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    std::vector<CallText> calls;
    for (ObjNr text = store.NextObjekt(document.tables.Text, 0); text != 0;
         text = store.NextObjekt(document.tables.Text, text)) {
        std::int32_t rgnNr = 0;
        store.getInt(document.tables.Text, text, "RgnNr", rgnNr);
        // The region is tested first, so `wanted` only sees records of the asked region.
        if (rgnNr != region || !wanted(store, text))
            continue;
        CallText call{text, {}};
        store.getText(document.tables.Text, text, "Inhalt", call.inhalt);
        calls.push_back(std::move(call));
    }
    return calls;
}

// With `equal` set, a record passes when the attribute equals it, e.g. ("Height", 3) keeps the
// records of event 3. Without it, any nonzero value passes, e.g. ("Width", nullopt) keeps every
// record whose Width is not 0.
auto withIntAttribute(const char* name, std::optional<int> equal) {
    return [name, equal](RecordStore& store, ObjNr text) {
        std::int32_t value = 0;
        store.getInt(currentFormDocument().tables.Text, text, name, value);
        return equal ? value == *equal : value != 0;
    };
}

void repaint() { common::installed<PlacedValueDisplay>().AllePlazierungenAktualisieren(); }

// True at the first record of either call region, whatever event it is bound to.
bool hasEventCommands() {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    for (ObjNr text = store.NextObjekt(document.tables.Text, 0); text != 0;
         text = store.NextObjekt(document.tables.Text, text)) {
        std::int32_t rgnNr = 0;
        store.getInt(document.tables.Text, text, "RgnNr", rgnNr);
        if (rgnNr == kEventCommand || rgnNr == kUserDllCall)
            return true;
    }
    return false;
}

} // namespace

// Ends the exchange, then drops its variables. Every failure after DLL6_Werte_Setzen succeeded
// goes through here.
void closeExchange() {
    KALDOR_DLL6_Done();
    KALDOR_DLL6_Intern_DelVar();
}

// Only table-type variables with a value record are touched. A nonzero status re-dispatches the
// list from its formula. A status of 0 blanks the first placement of the variable with asterisks.
void refreshListVariables() {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    const FormTables& tables = document.tables;
    for (ObjNr variable = store.NextObjekt(tables.Variable, 0); variable != 0;
         variable = store.NextObjekt(tables.Variable, variable)) {
        std::int32_t varTyp = 0;
        store.getInt(tables.Variable, variable, "VarTyp", varTyp);
        if (varTyp != var_typ::kTable)
            continue;
        const ObjNr value = store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(variable));
        if (value == 0)
            continue;
        std::int32_t status = 0;
        store.getInt(tables.VarWert, value, "Status", status);
        if (status != 0) {
            std::string formel;
            std::int32_t anzahl = 0;
            store.getText(tables.Variable, variable, "Formel", formel);
            store.getInt(tables.Variable, variable, "Anzahl", anzahl);
            common::installed<CalculationServices>().DispatchListVariable(variable, formel, anzahl);
            continue;
        }
        const ObjNr placement = store.FindObjekt(tables.Plazierung, 0, "VarObj", FieldValue(variable));
        if (placement != 0)
            store.setText(tables.Plazierung, placement, "Inhalt", "********");
    }
}

int StartCalculationProgram(std::string_view commandText) {
    // Returns 0 without a message while a program of ours or the exchange is still working.
    if (programRunning || KALDOR_DLL6_Working())
        return 0;
    // Taken before the program starts, so only files the run changed are adopted, and only on
    // success.
    const ResultFileWatch resultFiles;
    DLL6Variable* table = DLL6_Werte_Setzen();
    if (!table) {
        common::showMessage(programText(239, "Error with DLL6_Werte_Setzen ()"));
        closeExchange();
        return 0;
    }
    // Records the design status before the run. Its outcome is read after the chain is released
    // but before the values are fetched, and settled last.
    const DesignStatusWatch design(table, slotsHandedOver());
    const std::vector<std::string> arguments = platform::splitCommandLine(commandText);
    const std::string program = arguments.empty() ? std::string() : arguments.front();
    const std::string commandDirectory = directoryPart(program);
    platform::StartOptions options;
    options.workingDirectory = hostProgramDirectory();
    // With a directory in the program word, that directory, resolved against the host's program
    // directory, becomes the working directory. Otherwise the program directory itself is used.
    if (!commandDirectory.empty()) {
        // A directory that does not exist cannot hold the program either: say which directory it is.
        auto resolved = platform::resolveExisting(commandDirectory, options.workingDirectory);
        if (!resolved || !std::filesystem::is_directory(resolved.value())) {
            closeExchange();
            common::showMessage(platform::formatC("Can't Change Dir: %s", commandDirectory.c_str()));
            return 0;
        }
        options.workingDirectory = resolved.value();
    }
    auto watch = platform::startChain(commandText, options);
    if (!watch) {
        closeExchange();
        common::showMessage(platform::formatC(programText(61450, "Fehler bei Start Programm '%s' !").c_str(),
                                              std::string(commandText).c_str()),
                            std::nullopt, common::MessageIcon::Error);
        return 0;
    }
    programRunning = true;
    // Only this wait is covered by `programRunning`, so a start attempted from the form meanwhile
    // is refused.
    const platform::ChainEnd end = platform::waitForRelease(watch.value(), [] { return KALDOR_DLL6_Working(); });
    programRunning = false;
    if (end == platform::ChainEnd::interrupted) {
        // The application quits: the exchange is closed and the form left as it was, instead of ending the
        // process in the middle of the exchange.
        closeExchange();
        return 0;
    }
    // Any end other than released or interrupted means the values never came back.
    if (end != platform::ChainEnd::released) {
        closeExchange();
        // Which program of the chain stopped is not known: the one started, or one it started in turn.
        common::showMessage(platform::formatC("The calculation started with '%s' ended without returning its values:"
                                              " the program or one it started (an engine, a results table) stopped "
                                              "before handing them back.",
                                              program.c_str()),
                            std::string(kModelCaption), common::MessageIcon::Error);
        return 0;
    }
    // Order matters: fetch the values, drop the exchange variables, refresh the list variables
    // from the new values, adopt the result files, then settle the design status with the outcome
    // taken before the fetch.
    const DesignStatusWatch::Outcome designed = design.outcome();
    FetchProgramValues(table);
    KALDOR_DLL6_Intern_DelVar();
    refreshListVariables();
    resultFiles.adoptChanged();
    design.settle(designed);
    return 1;
}

bool calculationProgramRunning() { return programRunning || seriesInProgress(); }

// `event` is matched against each record's Height. Both lists are gathered first, then every
// program runs before any library call, with a repaint after each. The result is 1 when any record
// matched, even if a start failed.
int RunEventCommands(int event) {
    const auto ofEvent = withIntAttribute("Height", event);
    const std::vector<CallText> programs = callTexts(kEventCommand, ofEvent);
    const std::vector<CallText> libraries = callTexts(kUserDllCall, ofEvent);
    for (const CallText& call : programs) {
        StartCalculationProgram(call.inhalt);
        repaint();
    }
    for (const CallText& call : libraries) {
        common::installed<UserDllCalls>().CallUserDllSpec(call.inhalt);
        repaint();
    }
    return programs.empty() && libraries.empty() ? 0 : 1;
}

// Buttons are FonElement records of type 'S' with a nonzero Pen. Each one starts the first `Text`
// record of its region with " 1" appended. Then the event commands marked by a nonzero Width start
// the same way, and library calls of that mark run with their spec unchanged.
void RunAutoCalls() {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    const FormTables& tables = document.tables;
    std::vector<std::int32_t> buttonRegions;
    for (ObjNr element = store.NextObjekt(tables.FonElement, 0); element != 0;
         element = store.NextObjekt(tables.FonElement, element)) {
        std::int32_t typ = 0, pen = 0, rgnNr = 0;
        store.getInt(tables.FonElement, element, "Typ", typ);
        store.getInt(tables.FonElement, element, "Pen", pen);
        store.getInt(tables.FonElement, element, "RgnNr", rgnNr);
        if (typ == 'S' && pen != 0)
            buttonRegions.push_back(rgnNr);
    }
    for (std::int32_t region : buttonRegions) {
        const ObjNr text = store.FindObjekt(tables.Text, 0, "RgnNr", FieldValue(region));
        // Ends only the button loop: the Width-marked calls after it still run.
        if (text == 0) {
            ShowError(programText(161, "Insufficient memory available!"));
            break;
        }
        std::string inhalt;
        store.getText(tables.Text, text, "Inhalt", inhalt);
        StartCalculationProgram(inhalt + " 1");
    }
    const auto onLanguageChange = withIntAttribute("Width", std::nullopt);
    for (const CallText& call : callTexts(kEventCommand, onLanguageChange)) {
        StartCalculationProgram(call.inhalt + " 1");
        repaint();
    }
    for (const CallText& call : callTexts(kUserDllCall, onLanguageChange)) {
        common::installed<UserDllCalls>().CallUserDllSpec(call.inhalt);
        repaint();
    }
}

// Event 3, run only when the form has any event or library call record. The formulas are
// recomputed when something ran and they are compiled.
int runFormLoadedCommands(bool formulasCompiled) {
    if (!hasEventCommands())
        return 0;
    const int ran = RunEventCommands(3);
    if (ran != 0 && formulasCompiled)
        FormularBerechnen();
    return ran;
}

// Event 6 needs no pre-check, since RunEventCommands returns 0 when no record matches.
int runCalculationLoadedCommands(bool formulasCompiled) {
    const int ran = RunEventCommands(6);
    if (ran != 0 && formulasCompiled)
        FormularBerechnen();
    return ran;
}

// Event 4, with no recalculation afterwards.
int runFormEndCommands() { return RunEventCommands(4); }

} // namespace host
