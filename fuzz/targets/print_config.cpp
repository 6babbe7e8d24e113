// Printer configuration files: read, written back and read again, summarised, and made into the settings of
// both passes.
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "host/draw/print_config_file.h"

#include <cstdlib>
#include <vector>

namespace {

// The pages a list names, in order (the zeros of the file's list are no pages).
std::vector<int> named(const std::array<int, host::PrintSettings::kMaxSeiten>& pages) {
    std::vector<int> out;
    for (const int page : pages)
        if (page != 0)
            out.push_back(page);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    const auto file = fuzz::writeInput("DRUCK.KFG", fuzz::bytesOf(data, size));
    const auto config = host::readPrintConfigFile(file);
    if (!config)
        return 0;
    const auto again = host::readPrintConfig(host::printConfigText(*config), file.string());
    if (!again || named(again->portrait) != named(config->portrait) ||
        named(again->landscape) != named(config->landscape) || again->copies != config->copies)
        std::abort(); // what was written must read back as the same pages and copies
    (void)host::summarizePrintConfig(*config);
    for (const auto pass : {host::PrintConfigPass::Portrait, host::PrintConfigPass::Landscape})
        (void)host::printConfigSettings(*config, pass, host::PrintSettings{});
    return 0;
}
