// The table side of the calculation: list variables over table files and database sources, and the series
// state. The host passes it to ProgramCallServices as the services behind the program calls.
#pragma once

#include "host/data/series_run.h"
#include "host/model/calculation_services.h"

#include <filesystem>
#include <functional>

namespace host {

class HostDataServices final : public CalculationServices {
public:
    // `formDirectory` names the open form's directory at the moment of each call.
    explicit HostDataServices(std::function<std::filesystem::path()> formDirectory)
        : formDirectory_(std::move(formDirectory)) {}

    int RunEventCommands(int) override { return 0; }
    int DispatchListVariable(ObjNr variable, std::string_view formel, int anzahl) override;
    int InputListVariable(ObjNr placement, ObjNr variable, ObjNr valueRecord, int listIndex, std::string_view formel,
                          int mode) override;
    bool SerienLaeuft() const override { return series_.writing; }
    int GetSeriesResultFile(ObjNr variable, std::string& fileName, int& number) override;

    // `StartSeries` over the open form (the design-calculation button).
    void startSeries();
    // The solution browser's steps: `ShowSeriesResult` of line `line` of the browsed variable's list.
    int showSeriesResult(ObjNr variable, int line);
    int countSeriesResultLines(ObjNr variable);
    int findSeriesResultPosition(ObjNr variable);
    ObjNr findSeriesVariable();

private:
    std::function<std::filesystem::path()> formDirectory_;
    SeriesState series_;
    bool running_ = false;
};

} // namespace host
