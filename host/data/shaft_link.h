// The link to the outside shaft program: its run after a shaft form was loaded, and the shaft file copied back
// when the form is saved.
#pragma once

#include "host/model/shaft_file_link.h"

#include <filesystem>
#include <string_view>

namespace host {

inline constexpr const char* kShaftProgram = "duvizuza.exe";
inline constexpr const char* kShaftDoneFlag = "duvizuza.don";
inline constexpr const char* kShaftFolder = "WELLE";
inline constexpr const char* kShaftWorkingCopy = "KELMO.ASC";
inline constexpr std::size_t kCopyBlockBytes = 10240;

// `CopyFileBlocks`: copies a file unchanged in blocks of kCopyBlockBytes. 1 when every block was written and
// the source ended; 0 when the source does not open, the target cannot be created or a block is written short.
int CopyFileBlocks(const std::filesystem::path& source, const std::filesystem::path& target);

// The shaft program in the program directory (`ProgrammVerzeichnis`), its working copy WELLE/KELMO.ASC.
class ShaftProgramLink final : public ShaftFileLink {
public:
    // Copies the working copy to the form's shaft file; 1, or 0 after message 277.
    int FetchShaftFile(std::string_view formPath) override;

    // Copies the form's shaft file to the working copy (277 when that fails), hands the form over (61448),
    // starts "duvizuza.exe Nur Berechnen" in the program directory (61450, shown once per run: later shaft
    // forms load without it) and waits, without spinning, until the program has ended or released the
    // exchange. 1 when the done flag was there then. The exchange is closed on every path, so that later
    // starts are not refused; nothing is read back.
    int RunShaftProgram(std::string_view directory, std::string_view fileName) override;

private:
    bool startFailureShown_ = false;
};

} // namespace host
