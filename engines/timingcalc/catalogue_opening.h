// The timing catalogue opened and checked on a thread of its own while the program's window system starts.
#pragma once

#include "dblink/dblink.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engines {

// Starts opening `dataSource` and reading it through once (the readability check) at construction. The link
// library's boxes are held meanwhile and handed to `show` by `finish`, in order, on the calling thread, so the
// program sees them as if it had opened the catalogue itself. The link library is not used elsewhere until
// `finish`.
class CatalogueOpening {
public:
    CatalogueOpening(std::string dataSource, int languageCode, DbLinkMessageBoxHandler show, void* context);
    // Waits for the opening; a catalogue opened and never finished is closed.
    ~CatalogueOpening();
    CatalogueOpening(const CatalogueOpening&) = delete;
    CatalogueOpening& operator=(const CatalogueOpening&) = delete;

    struct Outcome {
        bool opened = false; // open and readable
        // The report, in the program's language, of a catalogue that opened but cannot be read (it is closed).
        std::optional<std::string> unreadable;
    };
    // Waits for the opening, installs `show` as the library's handler and hands it the held boxes. Called once.
    Outcome finish();

    struct HeldBox {
        std::string text;
        std::optional<std::string> caption;
        int icon = 0;
    };

private:
    void open();
    void mapTheFile();

    std::string dataSource_;
    int languageCode_;
    DbLinkMessageBoxHandler show_;
    void* context_;
    Outcome outcome_;
    std::vector<HeldBox> held_;
    bool finished_ = false;
    std::thread thread_;
};

} // namespace engines
