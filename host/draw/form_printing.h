// Printing the pages of the open form: the print settings, the sheets of a job, and the page layout on them
// (page range and choice, copies, two pages to a landscape sheet, margin, frames and page numbers).
#pragma once

#include "common/installable.h"
#include "host/model/record_store.h"
#include "platform/base/result.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/printer_canvas.h"

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

namespace host {

using platform::Error;
using platform::Result;
using platform::Status;

// The print settings that last from one print to the next (not saved).
struct PrintSettings {
    static constexpr int kMaxSeiten = 10;
    std::array<bool, kMaxSeiten> SeitenAuswahl{true}; // page 1..10 chosen
    int DruckVon = 1;
    int DruckBis = 1;
    int DruckKopien = 1;
    int DruckRand = 10;               // left margin, millimetres
    int SeitenNrX = 1, SeitenNrY = 1; // page number position, millimetres
    bool AlleSeiten = true;
    bool ZweiSeitenProBlatt = false;
    bool DruckRahmen = false;
    bool SeitenNumerieren = false;
};

// The program's print settings.
PrintSettings& printSettings();

// The sheets of a print job: the canvas of the current sheet (started by the job) and the change to the next.
class PrintSheets {
public:
    virtual ~PrintSheets() = default;
    virtual platform::canvas::Canvas& canvas() = 0;
    virtual Status newSheet() = 0;
    // The user cancelled the job: a refused sheet is then no printer fault to report.
    virtual bool cancelled() const { return false; }
};

// `DruckAbbruchProc`: asked while a job prints (at each sheet change and before the last sheet ends), it
// serves the user's events and answers false once the user cancelled the job.
using DruckAbbruchProc = std::function<bool()>;

// One printed page and where it went (for tests and the job's summary).
struct PrintedPage {
    int seite = 0; // 1-based form page
    int sheet = 0; // 0-based sheet of the job
    bool right = false;
};

// The pages a print of the settings prints, in order, for a form of `seitenZahl` pages: the range (clamped to
// the form) filtered by the choice, repeated for every copy.
std::vector<int> pagesToPrint(const PrintSettings& settings, int seitenZahl);

// `FormularSeiteDrucken`: prints the pages of the open form on `sheets` (its first sheet started; the caller
// ends the last). A landscape sheet takes a page of portrait proportions on its left part, or two side by side.
// Paper leaves out buttons and editing aids (see FormPages::DruckModus). An element whose top lies exactly on
// a page end prints at the bottom of that page, or at the top of the next when the range starts there. Fails
// when a new sheet fails (message 245 shown, unless the user cancelled the job); what was printed stays.
Result<std::vector<PrintedPage>> FormularSeiteDrucken(PrintSheets& sheets, const PrintSettings& settings);

// `FarbDruck`: the printer prints colour. Devices that report -1 colours (more than a palette holds) print
// colour too; a printer of two colours prints shapes, texts and values black.
bool FarbDruck(const platform::canvas::DeviceCaps& caps);

// `DruckArt`: what a print job prints.
enum class DruckArt { Pages = 1, Variables = 2, Conditions = 3, Branches = 4 };

// The settings before the print dialogs of a print of `art` on a form of `seitenZahl` pages. The pages:
// `DruckBis` the page count, the form's "APAGE" and "EPAGE" values (when set) the first and last page
// (chosen pages instead of all), and every page of the range chosen. The listings: all pages, one to a
// sheet, with frames, without page numbers.
void preselectPrintSettings(PrintSettings& settings, DruckArt art, int seitenZahl);

// True while a print job runs or a print command shows its dialogs or preview; the program's commands that
// change the form refuse meanwhile.
bool printJobRunning();

// Told when a print job starts and ends (every job, on a printer, a PDF file or a preview); the program
// installs one that keeps the form view and its tools from taking input meanwhile, so one printout shows one
// state of the form. The default does nothing.
class PrintJobWatch {
public:
    virtual ~PrintJobWatch() = default;
    virtual void jobStarted() = 0;
    virtual void jobEnded() = 0;
};

// Marks a print command as running for its lifetime (nests).
class PrintJobLock {
public:
    PrintJobLock();
    ~PrintJobLock();
    PrintJobLock(const PrintJobLock&) = delete;
    PrintJobLock& operator=(const PrintJobLock&) = delete;
};

// `FormularDrucken` on a printer canvas the caller set up (the print set-up dialog or a PDF file): document,
// sheets, end. Kind Pages prints the pages of `settings`; the listings print the `Formular` record
// `formular`. Fails with the printer's reason (after message 244 when the job cannot start, 245 when a sheet
// fails); a failed job is aborted. A job that `abbruch` cancels is aborted without a message: the printer
// receives no further sheet, and the last one is not ended.
Result<std::vector<PrintedPage>> runFormPrintJob(platform::canvas::PrinterCanvas& printer,
                                                 const PrintSettings& settings, DruckArt art = DruckArt::Pages,
                                                 ObjNr formular = 0, const DruckAbbruchProc& abbruch = {});

} // namespace host

template <>
host::PrintJobWatch& common::defaultImplementation<host::PrintJobWatch>();
