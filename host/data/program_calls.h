// Starting calculation programs from command texts and the form's event commands.
#pragma once

#include "host/model/calculation_services.h"

#include <string_view>

namespace host {

// `StartCalculationProgram`: hands the open form to the exchange table, starts the program of the command
// text (split into an argument vector, never given to a shell) in its working directory (the command's
// directory, else the program directory), keeps the event loop running until the program chain releases
// the exchange, copies the values back and refreshes or stars the list variables. Returns 1 when the
// program ran and its values were read back, else 0: at once while an exchange is open (no message),
// after a message when the hand-over fails, the directory does not exist, the program cannot be started,
// or the chain ends without releasing the exchange (the form keeps its values then). A quit of the
// application while waiting ends the wait without reading anything back and without a message.
int StartCalculationProgram(std::string_view commandText);

// Ends the exchange and drops its variables: the host's wait ends and no later start is refused.
void closeExchange();

// After a program's values were read back: refreshes each list variable from its source, or stars the first
// placement of one without a value.
void refreshListVariables();

// True while a program started by StartCalculationProgram or a series calculation runs: commands that change
// or close the open form are refused meanwhile.
bool calculationProgramRunning();

// `RunEventCommands`: starts the event commands (`Text` with `RgnNr` -2) of event `event` in store order,
// repainting after each, then the user-library calls (`RgnNr` -3) of that event. Non-zero when any command
// matched, whatever its outcome.
int RunEventCommands(int event);

// `RunAutoCalls`: starts every call marked for a language change with " 1" appended: the program buttons
// (`FonElement` 'S' with `Pen` set; a button without its text shows message 161 and ends the buttons),
// the event commands, then the user-library calls.
void RunAutoCalls();

// The moments of the load pipeline and the form's end. `formulasCompiled` tells whether the open form's
// formulas are compiled (`FormelnBereit`).
//   after a form was opened: event 3 when the form holds any event command; FormularBerechnen once more
//   when a command ran and the formulas are compiled. Returns what RunEventCommands returned (0 when not
//   raised).
int runFormLoadedCommands(bool formulasCompiled);
//   after a calculation was loaded from the archive: event 6, then FormularBerechnen as above.
int runCalculationLoadedCommands(bool formulasCompiled);
//   when the form ends (a new form confirmed, the main window closing): event 4.
int runFormEndCommands();

// The calculation services with the event commands of this library; the list-variable and series services
// are passed on to `others` (by default the model's, which do nothing).
class ProgramCallServices final : public CalculationServices {
public:
    explicit ProgramCallServices(CalculationServices& others = common::defaultImplementation<CalculationServices>())
        : others_(others) {}

    int RunEventCommands(int event) override { return host::RunEventCommands(event); }
    int DispatchListVariable(ObjNr variable, std::string_view formel, int anzahl) override {
        return others_.DispatchListVariable(variable, formel, anzahl);
    }
    int InputListVariable(ObjNr placement, ObjNr variable, ObjNr valueRecord, int listIndex, std::string_view formel,
                          int mode) override {
        return others_.InputListVariable(placement, variable, valueRecord, listIndex, formel, mode);
    }
    bool SerienLaeuft() const override { return others_.SerienLaeuft(); }
    int GetSeriesResultFile(ObjNr variable, std::string& fileName, int& number) override {
        return others_.GetSeriesResultFile(variable, fileName, number);
    }

private:
    CalculationServices& others_;
};

} // namespace host
