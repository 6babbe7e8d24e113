// Running an entry of the form's application menu.
#include "host/shell/commands/user_menu_commands.h"

#include "common/message_sink.h"
#include "host/data/program_calls.h"
#include "host/draw/placed_values.h"
#include "host/model/calculation_context.h"
#include "host/model/input_checks.h"
#include "host/model/recalculation.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/language_commands.h"
#include "host/shell/commands/print_commands.h"
#include "host/shell/program/command_ids.h"

#include <cstdlib>

namespace host {
namespace {

// Configuration numbers are tried first, then the language range, which is inclusive at both ends;
// any other number returns 0 without a message.
int runInternalCommand(HostProgram& program, const platform::ui::Window* owner, int number) {
    const std::filesystem::path configuration = printConfigurationPath(program, number);
    if (!configuration.empty()) {
        // A status of 0 blocks printing: message 376 is shown and 0 is returned, and the
        // configuration file is never used.
        if (GetStatu(calculationContext()) == 0) {
            common::showMessage(programText(376, "You have changed the drive details since the last drive "
                                                 "calculation.\nThis prevents you printing or saving.\nPlease "
                                                 "start a new calculation!"));
            return 0;
        }
        return DruckenNachKonfigDatei(program, owner, configuration);
    }
    if (number >= command::kFirstLanguage && number <= command::kLastLanguage)
        return languageSwitchCommand(program, owner, number);
    return 0;
}

} // namespace

std::filesystem::path printConfigurationPath(const HostProgram& program, int number) {
    // For 30040 the offset is 40: 40 % 10 is 0 and 40 / 10 = 4 is below 5, so the extension is
    // "5PR". 30005 fails the step test, 29990 fails the sign test and 30050 fails the count test.
    const int offset = number - kFirstPrintConfiguration;
    if (offset < 0 || offset % kPrintConfigurationStep != 0 ||
        offset / kPrintConfigurationStep >= kPrintConfigurations)
        return {};
    const std::string extension = std::to_string(offset / kPrintConfigurationStep + 1) + "PR";
    std::string name = program.document.FormularDateiName;
    // Only the last dot is cut, so "belt.v2.DLP" becomes "belt.v2". A name without a dot is kept
    // whole.
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.resize(dot);
    return std::filesystem::path(program.document.FormularVerzeichnis) / (name + "." + extension);
}

int AnwenderMenueAusfuehren(HostProgram& program, const platform::ui::Window* owner, const UserMenuEntry& entry) {
    switch (entry.kind) {
    case kMenuProgram:
        return StartProgram(entry.command);
    case kMenuCalculationProgram:
        // When the calculation program reports 0, nothing is recalculated and the entry returns 0.
        if (StartCalculationProgram(entry.command) == 0)
            return 0;
        // The form is recalculated before the placements are refreshed, so they show the new
        // values. The repaint runs only when a callback is set.
        FormularBerechnen();
        AllePlazierungenAktualisieren();
        program.document.WerteGeaendert = 1;
        if (program.document.repaint)
            program.document.repaint();
        return 1;
    case kMenuInternalCommand:
        // Base 10 reads the command as decimal. Text that is not a number, such as "print", gives
        // 0.
        return runInternalCommand(program, owner, static_cast<int>(std::strtol(entry.command.c_str(), nullptr, 10)));
    default:
        return 0;
    }
}

} // namespace host
