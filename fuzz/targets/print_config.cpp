// Printer configuration files: read, summarised, and made into the settings of both passes.
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "host/draw/print_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    const auto file = fuzz::writeInput("DRUCK.KFG", fuzz::bytesOf(data, size));
    const auto config = host::readPrintConfigFile(file);
    if (!config)
        return 0;
    (void)host::summarizePrintConfig(*config);
    for (const auto pass : {host::PrintConfigPass::Portrait, host::PrintConfigPass::Landscape})
        (void)host::printConfigSettings(*config, pass, host::PrintSettings{});
    return 0;
}
