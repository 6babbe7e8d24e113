// The programs' dialog template files (*.dlg), with and without a table of id names.
#include "fuzz/fuzz_input.h"
#include "platform/ui/template_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    (void)platform::ui::parseTemplateFile(text);
    (void)platform::ui::parseTemplateFile(text, {{"IDC_TEXT", 1001}, {"IDC_LIST", 1002}});
    return 0;
}
