// `CDllDateiDialog`: the file dialog that builds a call of a user library: the library file of the library
// directory, the function (from the library's function list "<LIBRARY>.txt", or typed), its parameter, the
// button's caption, and the call settings of ProgramCallSettings (automatic call, its event, language change).
#pragma once

#include "host/shell/dialogs/calls/program_call_dialogs.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr std::size_t kDllTextLimit = 255;
inline constexpr std::size_t kDllCaptionLimit = 81;

// What the dialog shows and gives back: the library's file name (name only), function, parameter and caption.
struct DllCall {
    std::string DllDatei;
    std::string function;
    std::string parameter;
    std::string caption;
};

// The call text of a user library: "/<library>/ <<function>> \"<parameter>\"".
std::string dllCallText(const DllCall& call);

// The enable states of the call settings when the dialog opens.
struct DllCallOptions {
    bool autoBoxEnabled = true; // "auto. Aufruf (nicht plaziert)"
    bool eventsEnabled = false; // the events 981..986
    bool loadFunctionList = false;
    int eventNumber = 1;
};
// A new call (no library yet, "*.dll" or "*.so"): event 1, the events disabled until the auto box is ticked. An
// existing automatic call: the box ticked and fixed, the events free. An existing placed call: event 1, the box
// and the events disabled (it stays a placed button).
DllCallOptions dllCallOptionsAtOpening(std::string_view dllDatei, const ProgramCallSettings& settings);
// True for a new call: no library chosen yet ("*.dll" or "*.so" stands for none).
bool isNewDllCall(std::string_view dllDatei);

// The function list of library `dllDatei` in `directory`: "<NAME IN UPPER CASE>" with its extension (".DLL",
// ".SO") replaced by ".txt", found without regard to case.
std::filesystem::path dllFunctionListPath(const std::filesystem::path& directory, std::string_view dllDatei);
// Reads a function list: one name a line (long lines in pieces of 254 characters), lines beginning with '#'
// and empty lines skipped. Nothing when the file does not open.
std::optional<std::vector<std::string>> readDllFunctionList(const std::filesystem::path& path);

// Runs the dialog over the library directory `directory` with `call` shown (an existing call names its library,
// a new one "*.dll" or nothing) and the call settings of `settings`. 1 with `call` and `settings` filled after
// OK, 0 after Cancel (nothing changed).
int runDllFileDialog(const platform::ui::Window* owner, const std::filesystem::path& directory, DllCall& call,
                     ProgramCallSettings& settings);

} // namespace host
