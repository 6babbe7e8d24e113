// Running an entry of the form's application menu: a program, a calculation program, a printer configuration
// or a language.
#pragma once

#include "host/data/user_menu.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <string>

namespace host {

// The internal commands of the printer configurations 1PR to 5PR.
inline constexpr int kFirstPrintConfiguration = 30000;
inline constexpr int kPrintConfigurationStep = 10;
inline constexpr int kPrintConfigurations = 5;

// The printer configuration file of `number` (30000 -> "1PR") beside the open form: its name with the part
// from the last '.' replaced; empty for a number that names no configuration.
std::filesystem::path printConfigurationPath(const HostProgram& program, int number);

// `AnwenderMenueAusfuehren`: runs one entry. Kind 0 starts the program without waiting; kind 1 starts it
// through the exchange and, when it returns 1, recalculates the form, refreshes the placements and marks the
// values changed; kind 2 reads the command as a number: 30000..30040 print with that configuration (message
// 376 instead when the form's status forbids printing), 1..136 switch the form language. Anything else does
// nothing. Returns 1 when the entry did its work.
int AnwenderMenueAusfuehren(HostProgram& program, const platform::ui::Window* owner, const UserMenuEntry& entry);

} // namespace host
