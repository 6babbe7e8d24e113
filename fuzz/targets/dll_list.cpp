// KSDLL.ini, the libraries loaded at start-up: names that lead nowhere are refused before any load.
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "host/data/user_libraries.h"
#include "host/model/form_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    static host::FormDocument document;
    static const host::CurrentFormDocument current(document);
    const auto file = fuzz::writeInput("list/KSDLL.ini", fuzz::bytesOf(data, size));
    // An empty library directory: nothing a line names can be loaded.
    document.settings.DllOrdner = fuzz::writeInput("libraries/.keep", "").parent_path().string();
    host::LoadedLibraries libraries;
    (void)libraries.LoadDllList(file.parent_path());
    return 0;
}
