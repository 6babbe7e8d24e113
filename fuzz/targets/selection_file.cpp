// The formula manager's selection file: lines read into the items of the tree.
#include "fuzz/fuzz_input.h"
#include "host/model/selection_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const host::SelectionFile selection = host::readSelectionText(fuzz::bytesOf(data, size));
    for (const host::SelectionItem& item : selection.items)
        if (item.parent >= static_cast<int>(selection.items.size()))
            __builtin_trap();
    return 0;
}
