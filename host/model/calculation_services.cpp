// The installable services of the calculation and their do-nothing defaults.
#include "host/model/calculation_services.h"

#include "host/model/user_messages.h"

namespace host {
namespace {

class NoCalculationServices final : public CalculationServices {
public:
    int RunEventCommands(int) override { return 0; }
    int DispatchListVariable(ObjNr, std::string_view, int) override { return 1; }
    int InputListVariable(ObjNr, ObjNr, ObjNr, int, std::string_view, int) override { return 0; }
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
        userMessages().ask(text, caption.empty() ? "ZERVOLAN" : caption, UserMessages::Buttons::Ok);
        return 0;
    }
};

template <typename Interface, typename Default>
struct Installed {
    Interface* current = nullptr;
    Interface& get() {
        static Default fallback;
        return current ? *current : fallback;
    }
    Interface* install(Interface* next) {
        Interface* previous = current;
        current = next;
        return previous;
    }
};

Installed<CalculationServices, NoCalculationServices> services;
Installed<PlacedValueDisplay, NoPlacedValueDisplay> display;
Installed<LimitMessageDialog, MessageBoxLimitDialog> limitDialog;

} // namespace

CalculationServices& calculationServices() { return services.get(); }
PlacedValueDisplay& placedValueDisplay() { return display.get(); }
LimitMessageDialog& limitMessageDialog() { return limitDialog.get(); }

CalculationServices* installCalculationServices(CalculationServices* next) { return services.install(next); }
PlacedValueDisplay* installPlacedValueDisplay(PlacedValueDisplay* next) { return display.install(next); }
LimitMessageDialog* installLimitMessageDialog(LimitMessageDialog* next) { return limitDialog.install(next); }

} // namespace host
