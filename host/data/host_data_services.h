// The table side of the calculation: list variables over table files and database sources, and the series
// state. The host passes it to ProgramCallServices as the services behind the program calls.
#pragma once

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
    bool SerienLaeuft() const override { return seriesRunning_; }
    int GetSeriesResultFile(ObjNr variable, std::string& fileName, int& number) override;

    // Set by the series run around each row's calculation.
    void setSeriesRunning(bool running) { seriesRunning_ = running; }

private:
    std::function<std::filesystem::path()> formDirectory_;
    bool seriesRunning_ = false;
};

} // namespace host
