// The language table sprachen.tab and the languages of a form, as every open lists them: the names by number,
// and the form's language files that the table names.
#include "fuzz/fuzz_input.h"
#include "host/model/form_languages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool files = [] {
        for (const char* name : {"FORM.DLP", "FORM.de_", "FORM.EN_", "FORM.fr_", "FORM.xy_", "FORM.sv", "OTHER.es_"})
            fuzz::writeInput(std::string("languages/") + name, "");
        return true;
    }();
    (void)files;
    const auto table = fuzz::writeInput("languages/sprachen.tab", fuzz::bytesOf(data, size));
    (void)host::readLanguageTable(table);
    std::string name;
    for (const int number : {-1, 0, 1, 30, 136, 137})
        (void)host::SprachNameLesen(number, table, name);
    (void)host::formLanguages(table.parent_path(), "FORM.DLP", table);
    return 0;
}
