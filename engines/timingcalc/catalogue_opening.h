// The timing catalogue opened, checked and its first queries read ahead on a thread of its own while the
// program's window system starts.
#pragma once

#include "dblink/dblink.h"
#include "engines/timingcalc/ruriveri/catalogue_query.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engines {

// Starts opening `dataSource` and reading it through once (the readability check) at construction, then asks
// the queries `readAhead` into a memo for the first pass. The link library's boxes of the opening are held and
// handed to `show` by `finish`, in order, on the calling thread, so the program sees them as if it had opened
// the catalogue itself; a query read ahead says nothing when it fails (the pass asks it again). The link
// library is not used elsewhere until `finish`.
class CatalogueOpening {
public:
    CatalogueOpening(std::string dataSource, int languageCode, std::vector<std::string> readAhead,
                     DbLinkMessageBoxHandler show, void* context);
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
    // The read-ahead stops at the query it is on (the pass asks the rest itself); from here until
    // `endReadAhead` the queries read are answered from memory.
    Outcome finish();
    // Gives the queries read ahead up, after the first pass: the passes after it ask for themselves.
    void endReadAhead() { readAhead_.reset(); }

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
    std::vector<std::string> queries_;
    std::optional<CatalogueQueryMemo> readAhead_;
    DbLinkMessageBoxHandler show_;
    void* context_;
    Outcome outcome_;
    std::vector<HeldBox> held_;
    bool finished_ = false;
    std::atomic<bool> stopReadAhead_{false};
    std::thread thread_;
};

} // namespace engines
