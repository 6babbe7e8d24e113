// An open form with its drawing state for the targets that draw a form's parts: a document of its own (current for
// the process), its pages, messages that show nothing, and the Qt GUI application that measures text.
#pragma once

#include "fuzz/gui_application.h"
#include "fuzz/silent_messages.h"
#include "host/draw/form_pages.h"
#include "host/draw/page_painter.h"
#include "host/model/form_document.h"
#include "platform/canvas/painter_canvas.h"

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

// Paints the open form on a real Qt image as the form window shows it, then its first page as the page view does.
inline void paintWindowAndPage() {
    host::prepareFormDrawing();
    QImage image = platform::canvas::makeCanvasImage(160, 120);
    platform::canvas::ImageCanvas canvas(image);
    host::FormularAnsichtZeichnen(canvas, {.mode = host::PaintRequest::Mode::Window, .client = {160, 120}});
    host::FormularAnsichtZeichnen(canvas, {.mode = host::PaintRequest::Mode::Page, .seite = 1});
}

} // namespace fuzz
