// What the document needs of the calculation archive: the highest calculation number stored.
#pragma once

#include "common/installable.h"

namespace host {

// The program's archive installs the real implementation; tests install fakes.
class CalculationArchive {
public:
    virtual ~CalculationArchive() = default;

    // `NextArchiveId`: 1 and the highest stored calculation number, or 0 (number 0) after the archive's own
    // message.
    virtual int NextArchiveId(long& number) = 0;
};

} // namespace host

// Installed through common/installable.h. Until one is installed there is no archive: NextArchiveId gives 0 without
// a message, so forms get no calculation number.
template <>
host::CalculationArchive& common::defaultImplementation<host::CalculationArchive>();
