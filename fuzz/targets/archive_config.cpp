// The archive's configuration file kaldordb.sys: parsed for labels, links and the configuration dialog, and written
// back.
#include "host/data/archive_config.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::bytesOf(data, size));
    for (bool version : {true, false})
        if (auto config = host::parseDatabaseConfig(text, version, version ? 39 : 40)) {
            const std::string written = host::databaseConfigText(*config);
            (void)host::parseDatabaseConfig(written);
        }
    return 0;
}
