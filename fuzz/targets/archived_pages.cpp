// An archived calculation's page-image file as "View Calculation" shows it and "Print.." prints it: every page
// played onto a real Qt image, at the display's scroll positions and mapped onto a printed sheet.
#include "fuzz/fuzz_input.h"
#include "fuzz/gui_application.h"
#include "host/draw/page_metafiles.h"
#include "host/shell/dialogs/archive/archive_pages.h"
#include "platform/canvas/painter_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::guiApplication();
    auto pages = host::readSeitenBildDatei(fuzz::bytesOf(data, size));
    if (!pages)
        return 0;
    QImage screen = platform::canvas::makeCanvasImage(200, 150);
    {
        host::ArchivedPageState state(*pages);
        platform::canvas::ImageCanvas canvas(screen);
        for (int page = 1; page <= state.pageCount(); ++page) {
            (void)state.choose(host::kFirstPageCommand + page - 1);
            (void)state.paint(canvas);
        }
        (void)state.scroll(platform::ui::Orientation::Vertical, platform::ui::ScrollAction::Track,
                           host::ArchivedPageState::kVerticalMax);
        (void)state.paint(canvas);
    }
    QImage sheet = platform::canvas::makeCanvasImage(210, 297, 25);
    platform::canvas::ImageCanvas printer(sheet);
    (void)host::printArchivedPageFile(*pages, printer, [] { return platform::Status{}; });
    return 0;
}
