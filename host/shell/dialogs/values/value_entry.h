// The entry of a value into a placed input field of the form view: the exchange with the value dialogs and the
// four kinds of entry (numeric, list choice, table, text), each ending with the stored value, the recalculation
// and the repainted fields.
#pragma once

#include "host/draw/form_records.h"
#include "host/shell/program/host_program.h"

#include <string>

namespace host {

// `EingabeAustausch`: what the view and a value dialog pass each other.
struct EingabeAustausch {
    static constexpr std::size_t kTextLimit = 255;
    std::string Text;
    int TextVorgabe = 0;
    double Wert = 0.0;
    ObjNr Variable = 0;
    ObjNr WertObjekt = 0;
    int valueStatus = 0; // the `Status` of `WertObjekt`: the dialog shows the previous value only when not 0
    std::string Prompt;
    std::string Hilfe;
    int HilfeVorhanden = 0;
    int ListenIndex = 0;
    int AktiveRegion = -1;
    double Anfangswert = 0.0, Schrittweite = 0.0;
    int VonIndex = 0, BisIndex = 0;
    int GrenzwertPruefung = 1;
};

// The value dialogs. The program shows the real ones; tests answer with fakes.
class ValueDialogs {
public:
    virtual ~ValueDialogs() = default;
    // `D_EINGABE`: 1 OK with `Wert` accepted, 2 "No Input", 0 Cancel.
    virtual int numeric(EingabeAustausch& entry) = 0;
    // `LIST_EINGABE`: non-zero after OK with the fill values set.
    virtual int listFill(EingabeAustausch& entry) = 0;
    // `D_LIST_EINGABE`: non-zero after OK with `Wert` and `ListenIndex` chosen.
    virtual int listChoice(EingabeAustausch& entry) = 0;
    // `D_STRING_EINGABE`: non-zero after OK with `Text` edited.
    virtual int text(EingabeAustausch& entry) = 0;
};

// The settings of the shell that an entry reads (`ShellZustand`).
struct EntrySettings {
    int KonstantenFrei = 0;
    int GrenzwertPruefung = 1;
    int AutoBerechnung = 1;
    bool WerkzeugleisteSichtbar = false;
};

// How an entry ended.
enum class EntryResult { Stored, Unchanged };

// One entry into the placement `placement` of region `region`, started by a click or by a typed character
// (`typed`, 0 for none). The variable's type decides the kind; a variable linked to a program starts the
// program instead. Values are stored and recalculated here; the caller moves the focus.
class ValueEntry {
public:
    ValueEntry(HostProgram& program, ValueDialogs& dialogs, const EntrySettings& settings)
        : program_(program), dialogs_(dialogs), settings_(settings) {}

    // Whether a click on the placed variable opens an entry at all (constants, kept short names).
    bool entersVariable(const VariableView& variable) const;

    EntryResult run(const Placement& placement, const VariableView& variable, char typed);

    // The exchange of the last entry (for tests and the active-field drawing).
    const EingabeAustausch& exchange() const { return entry_; }

private:
    EntryResult numeric(const Placement& placement, const VariableView& variable, const ValueRecord& value, char typed);
    EntryResult listFill(const VariableView& variable);
    EntryResult listChoice(const Placement& placement, const VariableView& variable, const ValueRecord& value);
    EntryResult table(const Placement& placement, const VariableView& variable, const ValueRecord& value);
    EntryResult text(const Placement& placement, const VariableView& variable, const ValueRecord& value, char typed);
    // A variable linked to a program: the program runs instead of a dialog; nothing when there is no link.
    std::optional<EntryResult> linkedProgram(const VariableView& variable);
    // Every value of the variable with the value's index takes `Wert` and `Status`; their placements are
    // redrawn.
    void storeValue(const ValueRecord& value, double wert, int status);
    void recalculate();
    // A stored entry changed the value of `variable`: a design the form holds no longer belongs to its inputs.
    void inputsChanged(ObjNr variable);
    void setHelp(const VariableView& variable);

    HostProgram& program_;
    ValueDialogs& dialogs_;
    const EntrySettings& settings_;
    EingabeAustausch entry_;
};

// The text of a variable's first help text; empty when it has none.
std::string firstHelpText(ObjNr variable);

// The command of the program linked to a variable (`VarUndDll`: "DllName Param"); empty when none.
std::string linkedProgramCommand(ObjNr variable);

} // namespace host
