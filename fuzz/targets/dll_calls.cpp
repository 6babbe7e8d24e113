// A user library's function list (<LIBRARY>.txt, read by the DLL call dialog) and DLL call texts taken apart.
#include "fuzz/fuzz_input.h"
#include "host/data/user_dll_calls.h"
#include "host/shell/dialogs/calls/dll_file_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const auto list = fuzz::writeInput("libraries/CALC.txt", bytes);
    (void)host::readDllFunctionList(host::dllFunctionListPath(list.parent_path(), "calc.dll"));
    const host::DllAufruf call(bytes);
    std::string between;
    (void)host::ExtractBetween(bytes, between, '/', '/');
    (void)host::isNewDllCall(call.library);
    (void)host::dllFunctionListPath(list.parent_path(), call.library);
    return 0;
}
