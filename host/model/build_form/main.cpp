// build_form <source.form> <form.dlp> [<translations folder>]: turns a form written as text into a form file
// and, beside it, its language files: FORM.en_ with the form's own texts and FORM.<code>_ for each translation
// table <code>.txt of the folder. A text without its translation fails the build and nothing is written. Each
// file is written under a temporary name and takes its name only when complete.
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_source.h"
#include "host/model/form_translation.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

int report(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: build_form <source.form> <form.dlp> [<translations folder>]\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path target = argv[2];
    std::optional<std::filesystem::path> translations;
    if (argc == 4)
        translations = argv[3];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    host::FormDocument document;
    document.createFormKlassen();
    host::CurrentFormDocument current(document);
    host::FormBuilder builder(document.store, document.tables);
    const auto built = host::buildFormFromSource(text.str(), builder);
    if (!built) {
        std::fprintf(stderr, "%s: %s\n", source.c_str(), built.error().c_str());
        return 1;
    }
    const host::ObjNr formular = document.store.NextObjekt(document.tables.Formular, 0);
    std::vector<host::TranslationTable> tables;
    if (translations) {
        if (!std::filesystem::is_directory(*translations)) {
            std::fprintf(stderr, "%s: is not a folder\n", translations->c_str());
            return 1;
        }
        tables = host::readTranslationTables(*translations);
        if (report(host::checkTranslations(formular, tables)) != 0)
            return 1;
    }

    std::filesystem::path partial = target;
    partial += ".new";
    std::error_code ignored;
    if (builder.save(partial.string()) != 1) {
        std::filesystem::remove(partial, ignored);
        std::fprintf(stderr, "%s: the form could not be written\n", partial.c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, ignored);
        std::fprintf(stderr, "%s: %s\n", target.c_str(), error.message().c_str());
        return 1;
    }
    if (!translations)
        return 0;
    return report(host::writeLanguageFiles(target, formular, tables));
}
