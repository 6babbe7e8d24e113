// The desktop's print dialog and a print preview: the choice of a printer of the desktop or a PDF file, and
// the pages of a job shown before they are printed.
//
//     PrinterChoice choice;
//     choice.setOrientation(PageOrientation::Landscape);
//     if (!choice.exec(owner, {.caption = "Print"}))
//         return 0; // cancelled
//     auto job = choice.beginJob();
//     ... print on *job ...
//     choice.endJob(printedToTheEnd);
#pragma once

#include "platform/base/result.h"
#include "platform/canvas/printer_canvas.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;

namespace platform {
class FileReplacement;
}

namespace platform::ui {

class Window;

enum class PageOrientation { Portrait, Landscape };

// Pages `first` to `last` of a job, counted from 1.
struct PageRange {
    int first = 1;
    int last = 1;
    bool operator==(const PageRange&) const = default;
};

struct PrintDialogRequest {
    std::string caption; // Windows-1252
    // Shown on a tab of its own beside the printer choice (what is about to be printed); empty: no tab.
    std::string note;
    // The job's pages: the dialog offers a range within them, preset to all of them, and one copy. Without them
    // the program has chosen the pages before the dialog, and the dialog offers no range.
    std::optional<PageRange> pages;
};

// A printer chosen in the print dialog, kept from one showing of the dialog to the next so that the dialog
// opens with the last choice. Starts as the desktop's default printer on A4 portrait sheets.
class PrinterChoice {
public:
    PrinterChoice();
    ~PrinterChoice();
    PrinterChoice(const PrinterChoice&) = delete;
    PrinterChoice& operator=(const PrinterChoice&) = delete;

    // Shows the print dialog over `owner`; true when the user chose a printer and pressed Print.
    bool exec(const Window* owner, const PrintDialogRequest& request);

    void setOrientation(PageOrientation orientation);
    // The pages chosen in the last dialog that offered `all`: the range typed there, held within `all`, or all of
    // them.
    PageRange chosenPages(const PageRange& all) const;
    // How often the program itself prints the job: the copies chosen, when the printer cannot make them; else 1.
    int copiesToPrint() const;
    // Whether the sheets of the chosen printer are wider than high.
    bool landscape() const;
    // The PDF file the printer writes, or nothing for a printer of the desktop.
    std::optional<std::filesystem::path> outputFile() const;
    void setOutputFile(const std::filesystem::path& path);
    // A printer that writes `path` as a PDF file, without a dialog.
    void choosePdfFile(const std::filesystem::path& path);

    // A canvas for one job on the chosen printer. A PDF file is written into a new file that the suite creates
    // beside the target (as FileReplacement does) until endJob; where it cannot be made, the job does not start.
    std::unique_ptr<canvas::PrinterCanvas> beginJob();
    // After the job's canvas is gone: a PDF file that was printed to its end takes its name (an old file of
    // that name is replaced); otherwise the new file is removed and an old file stays as it was. Fails when
    // the file could not be made (the job did not start then), is incomplete (a full disk) or cannot take its
    // name; the old file stays then too.
    Status endJob(bool printed);

    QPrinter& qtPrinter() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
    std::optional<std::filesystem::path> target_;
    std::unique_ptr<FileReplacement> pdf_;
};

enum class PreviewResult { Closed, Print };

// Shows the pages that `paint` prints onto the printer of `choice` in a preview window over `owner`, with
// zoom, page and Print buttons. `paint` runs the job on the canvas it is given (start to end) and returns
// false when it failed. The result says whether the user asked to print; the caller then prints as usual.
PreviewResult showPrintPreview(const Window* owner, PrinterChoice& choice, const std::string& caption,
                               const std::function<bool(canvas::PrinterCanvas&)>& paint);

} // namespace platform::ui
