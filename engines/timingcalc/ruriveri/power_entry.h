// The internal mode's entry of a nominal power and belt width, behind an interface the program installs.
#pragma once

#include <string>

namespace engines {

struct PowerEntryRequest {
    std::string profileName; // Windows-1252
    int profileCode = 0;
    int teeth = 0;    // of the smaller pulley
    double speed = 0; // of the smaller pulley, 1/min
    double driverPowerW = 0;
    double beltWidth = 0; // mm
    int widthListOption = 0;
    int languageCode = 0;
};

class PowerEntry {
public:
    virtual ~PowerEntry() = default;
    // True after OK with both values set; false after Cancel (values untouched).
    virtual bool ask(const PowerEntryRequest& request, double& nominalPower, double& beltWidth) = 0;
};

// The entry in use: by default the modal dialog of the timing engine.
PowerEntry& powerEntry();
// Installs an entry (the caller keeps it alive); nullptr restores the dialog. Returns the previous one.
PowerEntry* installPowerEntry(PowerEntry* entry);

// 1 after OK with both outputs set, 0 after Cancel or closing (outputs untouched).
int RunPowerEntryDialog(const PowerEntryRequest& request, double& nominalPower, double& beltWidth);

} // namespace engines
