// Printing the pages of the open form.
#include "host/draw/form_printing.h"

#include "host/draw/form_pages.h"
#include "host/draw/page_geometry.h"
#include "host/draw/page_painter.h"
#include "host/draw/print_listings.h"
#include "host/model/form_accessors.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

using platform::canvas::Brush;
using platform::canvas::Canvas;
using platform::canvas::LogFont;
using platform::canvas::Pen;
using platform::canvas::PenStyle;
using platform::canvas::Rect;

namespace {

// A page of portrait proportions on a landscape sheet: its width is the sheet height / 1.4157.
constexpr double kPortraitOnLandscape = 0.7063643427279791;

// Where one form page lies on the current sheet, in device units; layoutOf fills it from the
// device caps and the settings, and it is rebuilt for every page printed.
struct SheetLayout {
    int pageWidth = 0; // device units
    int pageHeight = 0;
    double margin = 0; // device units
    int numberX = 0, numberY = 0;
    double unitsPerMmY = 0;
};

// A sheet wider than it is tall gets a page of portrait proportions on its left part. For example,
// a 3300 by 2550 sheet gives pageWidth int(2550 × 0.70636) = 1801.
SheetLayout layoutOf(const platform::canvas::DeviceCaps& caps, const PrintSettings& settings) {
    SheetLayout layout;
    layout.pageWidth = caps.horzRes;
    layout.pageHeight = caps.vertRes;
    if (layout.pageHeight < layout.pageWidth)
        layout.pageWidth = int(layout.pageHeight * kPortraitOnLandscape);
    // A form width that is not positive falls back to 660 form units, so the scale below never
    // divides by zero.
    const int breite = formPages().SeitenBreite > 0 ? formPages().SeitenBreite : 660;
    // Device units per millimetre as the form scales them: a centimetre is 30 form units.
    const double perMmX = layout.pageWidth * 30.0 / breite * 0.1;
    // The vertical scale is taken from the page height in form units, so the page numbers' Y
    // position follows the paper height independently of X.
    const double perMmY = layout.pageHeight * 30.0 / SeitenHoehe(breite) * 0.1;
    // The margin stays a double and is truncated only where the frame and the page area are
    // placed.
    layout.margin = settings.DruckRand * perMmX;
    layout.numberX = int(settings.SeitenNrX * perMmX);
    layout.numberY = int(settings.SeitenNrY * perMmY);
    layout.unitsPerMmY = perMmY;
    return layout;
}

// Frame and page number of one printed page; `offset` is 0 on the left half, the page width on the right.
void drawPageHeader(Canvas& canvas, const SheetLayout& layout, const PrintSettings& settings, int seite, int offset) {
    // With a null brush, the frame rectangle is only outlined and does not paint over the page
    // drawn after it.
    canvas.selectBrush(Brush::null());
    if (settings.SeitenNumerieren) {
        // fy is device units per form unit vertically, so the -15 form-unit font keeps its size on
        // paper. A negative LogFont height asks for that character height rather than the cell
        // height.
        const double fy = double(layout.pageHeight) / SeitenHoehe(formPages().SeitenBreite);
        canvas.selectFont(LogFont{.height = int(std::lround(-15 * fy)), .weight = 400, .faceName = "Arial"});
        canvas.setTextColor({0, 0, 0});
        char text[32];
        // The number reads "page/DruckBis", for example "3/5". The denominator is the range end
        // from the settings, not the number of pages printed.
        std::snprintf(text, sizeof text, "%d/%d", seite, settings.DruckBis);
        canvas.textOut(layout.numberX + offset, layout.numberY, text);
    }
    if (settings.DruckRahmen) {
        canvas.selectPen(Pen{PenStyle::Solid, 1, {0, 0, 0}});
        // The frame runs from the margin to the page's right edge at full sheet height, shifted by
        // offset for the right half.
        canvas.rectangle({int(layout.margin) + offset, 0, offset + layout.pageWidth, layout.pageHeight});
    }
}

// Paints one form page into its area on the sheet. The area is moved right by the margin and
// offset, and the drawing itself is left to FormularAnsichtZeichnen in page mode. pageEnds tells
// it how to treat elements lying on the page end.
void drawPage(Canvas& canvas, const SheetLayout& layout, int seite, int offset, PaintRequest::PageEnds pageEnds) {
    PaintRequest request;
    request.mode = PaintRequest::Mode::Page;
    request.target = PaintRequest::PageTarget::Area;
    request.pageEnds = pageEnds;
    request.seite = seite;
    const int left = offset + int(layout.margin);
    request.area = Rect{left, 0, left + layout.pageWidth, layout.pageHeight};
    FormularAnsichtZeichnen(canvas, request);
}

} // namespace

// One instance for the whole program, created on first use, so the settings carry over from one
// print to the next.
PrintSettings& printSettings() {
    static PrintSettings settings;
    return settings;
}

// A negative count, such as -1, or more than two colours counts as colour. Counts of 0, 1 and 2
// print black.
bool FarbDruck(const platform::canvas::DeviceCaps& caps) { return caps.numColors < 0 || caps.numColors > 2; }

std::vector<int> pagesToPrint(const PrintSettings& settings, int seitenZahl) {
    std::vector<int> pages;
    // The range ends at the first of DruckBis, the form's page count and kMaxSeiten, so the index
    // p - 1 below stays inside SeitenAuswahl.
    const int last = std::min({settings.DruckBis, seitenZahl, PrintSettings::kMaxSeiten});
    // A copy count of zero or less still prints once. Example: DruckVon 2, DruckBis 4, a 3-page
    // form, 2 copies and every page chosen give [2, 3, 2, 3].
    for (int copy = 0; copy < std::max(settings.DruckKopien, 1); ++copy) {
        // A DruckVon below 1 starts at page 1. A start past the last page yields an empty list.
        for (int p = std::max(settings.DruckVon, 1); p <= last; ++p) {
            if (settings.SeitenAuswahl[std::size_t(p - 1)])
                pages.push_back(p);
        }
    }
    return pages;
}

Result<std::vector<PrintedPage>> FormularSeiteDrucken(PrintSheets& sheets, const PrintSettings& settings) {
    std::vector<PrintedPage> printed;
    // The full list, with every copy repeated in order.
    const std::vector<int> pages = pagesToPrint(settings, SeitenAnzahlBerechnen());
    const int perSheet = settings.ZweiSeitenProBlatt ? 2 : 1;
    // The settings built here carry only the choice and the range, so DruckKopien keeps its
    // default of 1 and the size is the number of pages in one copy.
    const int perCopy = static_cast<int>(
        pagesToPrint(
            {.SeitenAuswahl = settings.SeitenAuswahl, .DruckVon = settings.DruckVon, .DruckBis = settings.DruckBis},
            SeitenAnzahlBerechnen())
            .size());
    // sheet counts sheet changes. slot is 0 for the left half and 1 for the right. The first page
    // goes on the sheet the caller already started.
    int sheet = 0;
    int slot = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each copy starts on a sheet of its own.
        const bool copyStart = perCopy > 0 && i > 0 && int(i) % perCopy == 0;
        // Example with two pages per sheet and pages [1, 2, 3]: page 1 takes slot 0 and page 2
        // slot 1. At page 3 slot equals perSheet, so a new sheet begins.
        if (i > 0 && (slot == perSheet || copyStart)) {
            // On failure the list of pages printed so far is not returned; the error alone goes
            // back. Message 245 is shown only when the sheets do not report a cancel by the user.
            if (Status status = sheets.newSheet(); !status) {
                if (!sheets.cancelled())
                    ShowError(programText(245, "Error Page-New"), "");
                return Error{status.error()};
            }
            ++sheet;
            slot = 0;
        }
        Canvas& canvas = sheets.canvas();
        // The layout is computed again from the current canvas for each page, so every sheet is
        // laid out by its own device caps.
        const SheetLayout layout = layoutOf(canvas.deviceCaps(), settings);
        // The right-hand page starts one page width to the right.
        const int offset = slot * layout.pageWidth;
        drawPageHeader(canvas, layout, settings, pages[i], offset);
        // The first page of the range also takes what lies on the end of the page before it.
        const bool runStart = pages[i] == std::max(settings.DruckVon, 1);
        drawPage(canvas, layout, pages[i], offset,
                 runStart ? PaintRequest::PageEnds::RunStart : PaintRequest::PageEnds::Own);
        // right is true only for a page in slot 1, that is, the second page on a two-page sheet.
        printed.push_back({pages[i], sheet, slot == 1});
        ++slot;
    }
    return printed;
}

namespace {

// jobRunning is set only while a JobScope lives. commandsRunning counts the PrintJobLock objects
// alive; printJobRunning reads both.
bool jobRunning = false;
int commandsRunning = 0;

// One job: the form is locked and the painter draws paper, black on a printer without colour.
class JobScope {
public:
    // The form's DruckModus and DruckSchwarz are saved before they are overwritten. The destructor
    // puts them back whichever way the job returns. Copying is deleted so that the restore happens
    // exactly once.
    explicit JobScope(const platform::canvas::DeviceCaps& caps)
        : pages_(formPages()), modus_(pages_.DruckModus), schwarz_(pages_.DruckSchwarz) {
        jobRunning = true;
        pages_.DruckModus = true;
        pages_.DruckSchwarz = !FarbDruck(caps);
        common::installed<PrintJobWatch>().jobStarted();
    }
    // The watch hears jobEnded before the flags are restored, the reverse of the order in the
    // constructor.
    ~JobScope() {
        common::installed<PrintJobWatch>().jobEnded();
        jobRunning = false;
        pages_.DruckModus = modus_;
        pages_.DruckSchwarz = schwarz_;
    }
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;

private:
    FormPages& pages_;
    bool modus_;
    bool schwarz_;
};

// Only the Pages kind returns a page list. The listings return an empty list on success, or their
// error.
Result<std::vector<PrintedPage>> printKind(PrintSheets& sheets, const PrintSettings& settings, DruckArt art,
                                           ObjNr formular) {
    Status status;
    // The position is fresh for each call, so each listing starts from its own beginning.
    ListingPosition position;
    switch (art) {
    case DruckArt::Pages:
        return FormularSeiteDrucken(sheets, settings);
    case DruckArt::Variables:
        status = VariablenListeDrucken(sheets, formular);
        break;
    case DruckArt::Conditions:
        status = BedingungenDrucken(sheets, position, ListingHeader::Write);
        break;
    case DruckArt::Branches:
        status = VerzweigungenDrucken(sheets, position, ListingHeader::Write);
        break;
    }
    if (!status)
        return Error{status.error()};
    return std::vector<PrintedPage>{};
}

// Adapts a PrinterCanvas to PrintSheets: every sheet is drawn on the same printer canvas, and a
// sheet change ends one page and starts the next.
class PrinterSheets final : public PrintSheets {
public:
    PrinterSheets(platform::canvas::PrinterCanvas& printer, const DruckAbbruchProc& abbruch)
        : printer_(printer), abbruch_(abbruch) {}
    Canvas& canvas() override { return printer_; }
    // The abort procedure is asked before the page is ended, so a cancel leaves the current sheet
    // unended and starts no further one.
    Status newSheet() override {
        if (!weiter())
            return Error{"the print was cancelled"};
        if (Status ended = printer_.endPage(); !ended)
            return ended;
        return printer_.startPage();
    }
    bool cancelled() const override { return cancelled_; }
    // Asks the abort procedure; false from the first cancel on.
    bool weiter() {
        if (!cancelled_ && abbruch_ && !abbruch_())
            cancelled_ = true;
        return !cancelled_;
    }

private:
    platform::canvas::PrinterCanvas& printer_;
    // A reference to the caller's procedure, so that procedure must outlive the sheets. In
    // runFormPrintJob it is the function's own parameter.
    const DruckAbbruchProc& abbruch_;
    bool cancelled_ = false;
};

} // namespace

bool printJobRunning() { return jobRunning || commandsRunning > 0; }

// The count goes up and down with each lock, so nested print commands keep printJobRunning true
// until the last one ends.
PrintJobLock::PrintJobLock() { ++commandsRunning; }
PrintJobLock::~PrintJobLock() { --commandsRunning; }

namespace {

// A page number as the form holds it: the value truncated and taken modulo 65536.
int seitenNummer(double wert) {
    // NaN and infinities give page 0. preselectPrintSettings then raises the start to 1 or lowers
    // the end to it.
    if (!std::isfinite(wert))
        return 0;
    // Example: 70000.9 truncates to 70000 and wraps to 4464. -1.5 truncates to -1, which fmod
    // leaves at -1, and adding 65536 gives 65535.
    double n = std::fmod(std::trunc(wert), 65536.0);
    if (n < 0)
        n += 65536.0;
    return static_cast<int>(n);
}

} // namespace

void preselectPrintSettings(PrintSettings& settings, DruckArt art, int seitenZahl) {
    // The listings always print with the same fixed choices, whatever the user last set.
    if (art != DruckArt::Pages) {
        settings.AlleSeiten = true;
        settings.ZweiSeitenProBlatt = false;
        settings.SeitenNumerieren = false;
        settings.DruckRahmen = true;
        settings.DruckVon = settings.DruckBis = 1;
        return;
    }
    // The choice is rebuilt from the range below, so pages chosen in an earlier print are dropped.
    settings.SeitenAuswahl.fill(false);
    settings.DruckBis = seitenZahl;
    double wert = 0;
    std::string text;
    // Only a result of 1 takes the form's value. It also turns off AlleSeiten, and the start is
    // raised to at least 1.
    if (GetVarWertByKurz(recordStore(), formTables(), "APAGE", wert, text) == 1) {
        settings.AlleSeiten = false;
        settings.DruckVon = std::max(seitenNummer(wert), 1);
    }
    if (GetVarWertByKurz(recordStore(), formTables(), "EPAGE", wert, text) == 1) {
        settings.AlleSeiten = false;
        // The end is capped at the page count. A value below the start leaves the loop below
        // empty, so no page is chosen.
        settings.DruckBis = std::min(seitenNummer(wert), seitenZahl);
    }
    // Only pages 1 to kMaxSeiten can be chosen. In a longer range, the pages past 10 stay
    // unmarked.
    for (int p = std::max(settings.DruckVon, 1); p <= std::min(settings.DruckBis, PrintSettings::kMaxSeiten); ++p)
        settings.SeitenAuswahl[std::size_t(p - 1)] = true;
}

Result<std::vector<PrintedPage>> runFormPrintJob(platform::canvas::PrinterCanvas& printer,
                                                 const PrintSettings& settings, DruckArt art, ObjNr formular,
                                                 const DruckAbbruchProc& abbruch) {
    // Only one job at a time: a second call while a job runs fails before anything touches the
    // printer.
    if (jobRunning)
        return Error{"a print job is already running"};
    // The scope is opened before startDoc, so the form flags are restored and the watch is told on
    // every return path below.
    JobScope job(printer.deviceCaps());
    if (Status started = printer.startDoc(std::string(kModelCaption)); !started) {
        // A PDF file that cannot be made is named with its reason by the caller, as every failed file is.
        if (printer.fileUsable())
            ShowError(programText(244, "No printer has been installed.\n\nPlease apply the Control Panel for the "
                                       "installation"));
        return Error{started.error()};
    }
    PrinterSheets sheets(printer, abbruch);
    auto printed = printKind(sheets, settings, art, formular);
    // The abort procedure is asked once more before the last sheet is ended. A cancel here turns a
    // finished print into a cancelled one.
    if (printed.ok() && !sheets.weiter())
        printed = Error{"the print was cancelled"};
    // A failed or cancelled job is aborted before endDoc. The result of endDoc is ignored, and the
    // original error is returned.
    if (!printed.ok()) {
        printer.abort();
        (void)printer.endDoc();
        return printed;
    }
    // Ends the last sheet, the one the sheets drew on last. If that fails, the job is aborted the
    // same way.
    if (Status ended = printer.endPage(); !ended) {
        printer.abort();
        (void)printer.endDoc();
        return Error{ended.error()};
    }
    if (Status done = printer.endDoc(); !done)
        return Error{done.error()};
    return printed;
}

} // namespace host

// Hands back one static watch whose two hooks do nothing, used as the default PrintJobWatch.
template <>
host::PrintJobWatch& common::defaultImplementation<host::PrintJobWatch>() {
    struct None final : host::PrintJobWatch {
        void jobStarted() override {}
        void jobEnded() override {}
    };
    static None none;
    return none;
}
