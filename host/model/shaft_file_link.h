// What the form file needs of the shaft program: copying its working file back to the form's shaft file.
#pragma once

#include "common/installable.h"

#include <string_view>

namespace host {

// The program's link to the shaft program installs the real implementation at start-up; tests install fakes.
class ShaftFileLink {
public:
    virtual ~ShaftFileLink() = default;

    // Copies the shaft program's working file to the form path with its last three characters replaced by
    // ASC. 1, or 0 after the operation showed its own message.
    virtual int FetchShaftFile(std::string_view formPath) = 0;

    // `RunShaftProgram`: when the form `fileName` in `directory` has a shaft data file (its name with the last
    // three characters replaced by ASC), the shaft program recalculates it with the form's values. 1 when it ran,
    // 0 when the form has no shaft file or a step failed (after the step's message).
    virtual int RunShaftProgram(std::string_view directory, std::string_view fileName) { return 0; }
};

} // namespace host

// Installed through common/installable.h. Until one is installed, FetchShaftFile shows "Error with copy of shaft
// file !" and returns 0 (nothing can be fetched without the shaft program), and RunShaftProgram runs nothing.
template <>
host::ShaftFileLink& common::defaultImplementation<host::ShaftFileLink>();
