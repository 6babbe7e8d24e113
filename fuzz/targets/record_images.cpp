// Record images of a Klasse, plain and text, and the raw reading of an image's first object.
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"
#include "host/model/form_tables.h"
#include "host/model/klasse_image.h"

#include <new>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    const auto file = fuzz::writeInput("IMAGE.DAT", fuzz::bytesOf(data, size));
    host::RecordStore store;
    host::FormTables tables;
    host::KaldorKlasseNeuErzeug(store, tables);
    // Images one after the other, as a form file holds them.
    long offset = 0;
    for (host::KlasseHandle klasse : {tables.Formular, tables.Variable, tables.Text}) {
        offset = host::LoadKlasse(store, klasse, file, offset);
        if (offset <= 0)
            break;
    }
    (void)host::LoadTextKlasse(store, tables.HilfText, file, 0);
    std::vector<host::RohWert> values;
    try {
        (void)host::ReadErstesObjektRoh(file, 0, values);
    } catch (const std::bad_alloc&) {
        // documented: a large text attribute may not fit
    }
    return 0;
}
