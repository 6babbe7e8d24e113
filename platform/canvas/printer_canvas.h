// The printer backend: a print job on a Qt printer (a real printer or a PDF file), sheet by sheet.
#pragma once

#include "platform/base/result.h"
#include "platform/canvas/painter_canvas.h"

#include <QPrinter>

#include <string>

namespace platform::canvas {

// Device units are the printer's dots; the device size is the printable area of the sheet. Bitmaps ANDed on a
// printer draw with their white parts transparent.
class PrinterCanvas : public PainterCanvas {
public:
    // Prints on `printer`, which must outlive the canvas. With a failed `usable` the job cannot start, and
    // startDoc returns that failure.
    explicit PrinterCanvas(QPrinter& printer, Status usable = {});
    ~PrinterCanvas() override;

    // Starts the job named `documentName` (Windows-1252) and its first sheet. Fails when the printer is not usable.
    Status startDoc(const std::string& documentName);
    // Starts a sheet after `endPage`; the first sheet is started by `startDoc`.
    Status startPage();
    // Ends the current sheet. Fails after `abort` or outside a job.
    Status endPage();
    // Ends the job; the output is complete afterwards.
    Status endDoc();
    // Cancels the job: nothing more is printed and later sheets fail.
    void abort();

    int pagesStarted() const { return pages_; }
    // Whether the PDF file the job writes could be made, and why not (the job cannot start then); success for a
    // printer of the desktop.
    const Status& fileUsable() const { return usable_; }

private:
    QPrinter& printer_;
    Status usable_;
    bool inDocument_ = false;
    bool pageOpen_ = false;
    bool aborted_ = false;
    int pages_ = 0;
};

} // namespace platform::canvas
