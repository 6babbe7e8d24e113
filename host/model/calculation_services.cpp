// The installable services of the calculation and their do-nothing defaults.
#include "host/model/calculation_services.h"

#include "host/model/user_messages.h"

namespace host {
namespace {

// Stands in until a host installs its own services; each call reports that nothing was done, so a
// calculation runs without event commands, table variables or series runs.
class NoCalculationServices final : public CalculationServices {
public:
    int RunEventCommands(int) override { return 0; }
    // Returns 1, which the interface reads as a variable that is not a series result list, so
    // callers do not treat it as left untouched.
    int DispatchListVariable(ObjNr, std::string_view, int) override { return 1; }
    int InputListVariable(ObjNr, ObjNr, ObjNr, int, std::string_view, int) override { return 0; }
    // Never reports a running series, so a condition assigning a series-result target is never
    // skipped for that reason.
    bool SerienLaeuft() const override { return false; }
    int GetSeriesResultFile(ObjNr, std::string&, int&) override { return 0; }
};

class NoPlacedValueDisplay final : public PlacedValueDisplay {
public:
    void PlazierObjAktuell(ObjNr) override {}
    void AllePlazierungenAktualisieren() override {}
    bool DoppelWerte() const override { return false; }
    void ListenWerteAktualisieren() override {}
};

class MessageBoxLimitDialog final : public LimitMessageDialog {
public:
    int AbfrageZeigen(std::string_view text, std::string_view caption) override {
        // An empty caption falls back to the fixed default caption. The text is shown as an
        // OK-only box, and the result is always 0, the same value the real dialog gives for OK,
        // Cancel and close.
        askUser(text, caption.empty() ? "ZERVOLAN" : caption, common::MessageButtons::Ok);
        return 0;
    }
};

} // namespace
} // namespace host

template <>
host::CalculationServices& common::defaultImplementation<host::CalculationServices>() {
    // The function-local static is built on the first call and lives until exit, so every caller
    // shares one instance.
    static host::NoCalculationServices services;
    return services;
}

template <>
host::PlacedValueDisplay& common::defaultImplementation<host::PlacedValueDisplay>() {
    static host::NoPlacedValueDisplay display;
    return display;
}

template <>
host::LimitMessageDialog& common::defaultImplementation<host::LimitMessageDialog>() {
    static host::MessageBoxLimitDialog dialog;
    return dialog;
}
