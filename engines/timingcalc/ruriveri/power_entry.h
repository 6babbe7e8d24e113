// The internal mode's entry of a nominal power and belt width, behind an interface the program installs.
#pragma once

#include "common/installable.h"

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

// 1 after OK with both outputs set, 0 after Cancel or closing (outputs untouched).
int RunPowerEntryDialog(const PowerEntryRequest& request, double& nominalPower, double& beltWidth);

} // namespace engines

// Installed through common/installable.h: the timing program installs its modal dialog. Until then an entry
// without windows answers as Cancel.
template <>
engines::PowerEntry& common::defaultImplementation<engines::PowerEntry>();
