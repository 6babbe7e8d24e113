// build_form <source.form> <form.dlp>: turns a form written as text into a form file. The file is written
// under a temporary name and takes its name only when complete.
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_source.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: build_form <source.form> <form.dlp>\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path target = argv[2];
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
    return 0;
}
