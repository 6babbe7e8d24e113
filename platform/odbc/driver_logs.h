// The ODBC drivers' own log files kept off in the suite's programs.
#pragma once

#include "platform/base/result.h"

#include <filesystem>

namespace platform::odbc {

// When the system's driver list (odbcinst.ini in the folder ODBCSYSINI names, else in /etc) turns a driver's
// communication or debug log on (Debian's entry of the PostgreSQL driver does: it writes psqlodbc_*.log files into
// /tmp), writes a copy of the list with the logs off (withDriverLogsOff) and a copy of the system's data sources
// into `folder` and points this process, and the programs it starts, at them through ODBCSYSINI. Called before the
// driver manager first reads its settings; a failure leaves the settings as the system has them.
Status keepDriverLogsOff(const std::filesystem::path& folder);

} // namespace platform::odbc
