// odbc.ini texts: the archive's entry read, replaced, written to a file in one step and read back.
#include "fuzz/fuzz_input.h"
#include "platform/odbc/odbc_ini.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    constexpr std::string_view source = "KALDOR-BERECHNUNG";
    const auto keys = platform::odbc::odbcIniEntry(text, source);
    if (keys)
        (void)platform::odbc::odbcIniValue(*keys, "Driver");
    const platform::odbc::OdbcIniKeys wanted{{"Driver", "SQLite3"},
                                             {"Database", (fuzz::scratchDirectory() / "archive.db").string()}};
    const std::string replaced = platform::odbc::withOdbcIniEntry(text, source, wanted);
    // What was written must read back as written.
    if (platform::odbc::odbcIniEntry(replaced, source) != wanted)
        std::abort();
    const auto file = fuzz::writeInput("odbc.ini", text);
    (void)platform::odbc::writeOdbcIniEntry(file, source, wanted);
    return 0;
}
