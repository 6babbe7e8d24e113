// An open form with its drawing state for the targets that draw a form's parts: a document of its own (current for
// the process), its pages, messages that show nothing, and the Qt GUI application that measures text.
#pragma once

#include "fuzz/fuzz_input.h"
#include "fuzz/gui_application.h"
#include "fuzz/silent_messages.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_printing.h"
#include "host/draw/page_geometry.h"
#include "host/draw/page_metafiles.h"
#include "host/draw/page_painter.h"
#include "host/model/form_document.h"
#include "host/model/klasse_image.h"
#include "platform/canvas/emf_player.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/canvas/printer_canvas.h"
#include "platform/ui/print_dialog.h"

namespace fuzz {

struct DrawnForm {
    SilentMessages silent;
    host::FormDocument document;
    host::CurrentFormDocument current{document};
    host::FormPages pages;
    host::CurrentFormPages currentPages{pages};

    DrawnForm() {
        guiApplication();
        document.createFormKlassen();
    }
};

// Plays a page metafile onto a real Qt image.
inline void playPage(std::string_view emf) {
    QImage image = platform::canvas::makeCanvasImage(160, 220);
    platform::canvas::ImageCanvas canvas(image);
    (void)platform::canvas::playEmf(emf, canvas);
}

// Paints the open form on real Qt images as the form window shows it (without and with the editing grid, at the
// top and scrolled) and every page as the page view and the whole-page view show it; prints every page into a
// PDF file as the print command does; writes the page-image file the archive stores and the single-page
// metafiles, and plays their pages back.
inline void paintWindowAndPage() {
    host::prepareFormDrawing();
    host::FormPages& pages = host::formPages();
    {
        QImage image = platform::canvas::makeCanvasImage(160, 120);
        platform::canvas::ImageCanvas canvas(image);
        const int grid = pages.RasterWeite;
        for (const int raster : {1, 8}) {
            pages.RasterWeite = raster;
            host::FormularAnsichtZeichnen(canvas, {.mode = host::PaintRequest::Mode::Window, .client = {160, 120}});
        }
        pages.ScrollX = pages.ScrollY = 2 * pages.ScrollSchritt;
        host::FormularAnsichtZeichnen(canvas, {.mode = host::PaintRequest::Mode::Window, .client = {160, 120}});
        pages.ScrollX = pages.ScrollY = 0;
        // The page view shows every page the form has page ends for, the printed ones or not.
        for (int seite = 1; seite <= host::PrintSettings::kMaxSeiten; ++seite) {
            host::FormularAnsichtZeichnen(canvas, {.mode = host::PaintRequest::Mode::Page, .seite = seite});
            host::FormularAnsichtZeichnen(canvas, {.mode = host::PaintRequest::Mode::Page,
                                                   .target = host::PaintRequest::PageTarget::WholePageView,
                                                   .seite = seite,
                                                   .client = {160, 120}});
        }
        pages.RasterWeite = grid;
    }

    // Printed as the print command prints: the chosen PDF printer's job.
    platform::ui::PrinterChoice printer;
    printer.choosePdfFile(scratchDirectory() / "FORM.PDF");
    bool printed = false;
    if (auto sheets = printer.beginJob()) {
        host::PrintSettings settings;
        host::preselectPrintSettings(settings, host::DruckArt::Pages, host::SeitenAnzahlBerechnen());
        printed = host::runFormPrintJob(*sheets, settings).ok();
    }
    (void)printer.endJob(printed);

    const auto stored = scratchDirectory() / "PAGES.DMF";
    if (host::seitenBildSchreiben(stored)) {
        if (const auto bytes = host::readWholeFile(stored))
            if (const auto file = host::readSeitenBildDatei(*bytes); file.ok())
                for (const std::string& page : file->pages)
                    playPage(page);
    }
    for (int seite = 1; seite <= host::SeitenAnzahlBerechnen(); ++seite) {
        const auto single =
            host::seitenMetafile({.seite = seite, .pageEnds = host::PaintRequest::PageEnds::SinglePage});
        if (single.ok())
            playPage(*single);
    }
}

} // namespace fuzz
