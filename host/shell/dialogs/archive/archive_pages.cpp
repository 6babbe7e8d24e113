// The pages of a stored calculation: display and print.
#include "host/shell/dialogs/archive/archive_pages.h"

#include "common/message_sink.h"
#include "host/data/host_archive.h"
#include "host/model/file_messages.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/text_file.h"
#include "platform/canvas/emf_player.h"
#include "platform/canvas/printer_canvas.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace host {
namespace {

using platform::ui::Orientation;
using platform::ui::ScrollAction;

constexpr const char* kPrintCaption = "ZERVOLAN";

std::string withNumber(std::string text, int number) {
    // Only the first "%d" is replaced. A text without one is returned unchanged.
    if (const std::size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

} // namespace

ArchivedPageState::ArchivedPageState(SeitenBildDatei pages) : pages_(std::move(pages)) {}

std::string ArchivedPageState::menuText(int position) const {
    // The current page gets marked text 148 with its number, even from the tenth page on. Any
    // other position of 10 or more gets the same fixed text 146, so entries 11 and 12 read like
    // entry 10. Position 3, when not current, gets text 145 with "3".
    if (position == current_)
        return withNumber(programText(148, "\xBB&%d. page"), position);
    if (position >= 10)
        return programText(146, " 1&0. page");
    return withNumber(programText(145, " &%d. page"), position);
}

bool ArchivedPageState::choose(int command) {
    // Command 500 means page 1 and command 502 means page 3. A page out of range, or the page
    // already shown, returns false, so the caller leaves the menu and the view as they are.
    const int page = command - kFirstPageCommand + 1;
    if (page < 1 || page > pageCount() || page == current_)
        return false;
    current_ = page;
    return true;
}

// Each bar has its own position and maximum. PageUp goes to 0 only on the horizontal bar and is
// ignored on the vertical one.
bool ArchivedPageState::scroll(Orientation bar, ScrollAction action, int trackPosition) {
    int& position = bar == Orientation::Horizontal ? horizontal_ : vertical_;
    const int maximum = bar == Orientation::Horizontal ? kHorizontalMax : kVerticalMax;
    int wanted = position;
    switch (action) {
    case ScrollAction::LineUp: wanted = position - 1; break;
    case ScrollAction::LineDown: wanted = position + 1; break;
    case ScrollAction::Top: wanted = 0; break;
    case ScrollAction::PageUp:
        if (bar != Orientation::Horizontal)
            return false;
        wanted = 0;
        break;
    case ScrollAction::Track: wanted = trackPosition; break;
    default: return false;
    }
    // An out-of-range result is clamped and stored, and false is returned, so the caller does not
    // move the scroll bar. For example, horizontal 50 plus LineDown wants 51; the position stays
    // at 50 and the result is false.
    if (wanted < 0 || wanted > maximum) {
        position = std::clamp(wanted, 0, maximum);
        return false;
    }
    const bool moved = wanted != position;
    position = wanted;
    return moved;
}

platform::Status ArchivedPageState::paint(platform::canvas::Canvas& canvas) const {
    // An empty page file draws nothing and counts as success.
    if (pages_.pages.empty())
        return {};
    // The page is shifted by step times position. Horizontal position 2 moves it 60 pixels left.
    // choose keeps current_ within 1..pageCount, so the index current_ - 1 is valid.
    canvas.setViewportOrg(-kHorizontalStep * horizontal_, -kVerticalStep * vertical_);
    return platform::canvas::playEmf(pages_.pages[static_cast<std::size_t>(current_ - 1)], canvas);
}

platform::Status printArchivedPageFile(const SeitenBildDatei& pages, platform::canvas::Canvas& printer,
                                       const std::function<platform::Status()>& nextSheet,
                                       std::optional<platform::ui::PageRange> range, int copies) {
    const int count = static_cast<int>(pages.pages.size());
    // Without a range, every page is printed. A chosen range is later clipped to 1..count.
    const platform::ui::PageRange all{1, count};
    const platform::ui::PageRange chosen = range.value_or(all);
    const auto& caps = printer.deviceCaps();
    // Takes the smaller of the width and height ratios so the whole page fits the printable area
    // with its aspect kept. A device of 4800x6600 and a page of 800x1100 give min(6, 6) = 6. Sizes
    // below 1 count as 1, so the division never uses zero.
    const double scale = std::min(static_cast<double>(caps.horzRes) / std::max(pages.width, 1),
                                  static_cast<double>(caps.vertRes) / std::max(pages.height, 1));
    auto playPage = [&](std::size_t k) -> platform::Status {
        // The device context is saved before the mapping changes and restored even when playing
        // fails, so the next page starts from the caller's settings. The error names the page
        // counting from 1.
        printer.saveDc();
        printer.setMapMode(platform::canvas::MapMode::Anisotropic);
        printer.setWindowOrg(0, 0);
        printer.setWindowExt(pages.width, pages.height);
        printer.setViewportOrg(0, 0);
        printer.setViewportExt(static_cast<int>(pages.width * scale), static_cast<int>(pages.height * scale));
        platform::Status played = platform::canvas::playEmf(pages.pages[k], printer);
        printer.restoreDc();
        if (!played)
            return platform::Error{"page " + std::to_string(k + 1) + ": " + played.error()};
        return {};
    };
    bool firstSheet = true;
    // nextSheet runs before every page except the very first, across all copies. The caller
    // therefore supplies the first sheet and ends the last one. copies of 0 or less print once.
    // Three pages and two copies give six sheets and five nextSheet calls.
    for (int copy = 0; copy < std::max(copies, 1); ++copy) {
        for (int page = std::max(chosen.first, 1); page <= std::min(chosen.last, count); ++page) {
            if (!firstSheet)
                if (platform::Status next = nextSheet(); !next)
                    return next;
            firstSheet = false;
            if (platform::Status played = playPage(static_cast<std::size_t>(page - 1)); !played)
                return played;
        }
    }
    return {};
}

std::optional<SeitenBildDatei> readArchivedPages(long archiveId, const std::filesystem::path& pictureDirectory,
                                                 int missingText, std::string* fileName) {
    // Without an archive store, the function returns nullopt and no message is shown.
    HostArchive* archive = hostArchive();
    ArchiveStore* store = archive ? archive->store() : nullptr;
    if (!store)
        return std::nullopt;
    auto header = store->header(archiveId);
    if (!header) {
        archive->ShowArchiveError(header.error());
        return std::nullopt;
    }
    // missingText 387 selects the display messages (a warning box with text 387). Any other value
    // selects error text 197.
    const bool display = missingText == 387;
    auto fail = [&] {
        if (display)
            common::showMessage(programText(387, "Calculation cannot be displayed!"), std::string(kModelCaption),
                                common::MessageIcon::Warning);
        else
            ShowError(programText(197, "File cannot be loaded!"));
        return std::nullopt;
    };
    if (!*header)
        return fail();
    // Only a plain file name inside the archive's picture folder is ever opened.
    const std::string name = plainPageFileName((*header)->metalFilename);
    // The name is handed out before it is checked, so the caller has it even when reading fails.
    if (fileName)
        *fileName = name;
    if (name.empty())
        return fail();
    // When no such file can be located in the picture directory, the warning names the archive id
    // instead of showing missingText.
    auto path = archivedPageFile(*archive, name, pictureDirectory);
    if (!path) {
        common::showMessage(pagesNotHereText(archiveId), std::string(kModelCaption), common::MessageIcon::Warning);
        return std::nullopt;
    }
    std::optional<platform::ui::WaitCursor> busy(std::in_place);
    auto bytes = platform::readFileBytes(*path);
    auto pages =
        bytes ? readSeitenBildDatei(*bytes) : platform::Result<SeitenBildDatei>(platform::Error{bytes.error()});
    // The wait cursor is dropped before any message about the read or the parse is shown.
    busy.reset();
    if (!bytes)
        return fail();
    if (!pages) {
        if (display)
            return fail();
        ShowError(programText(197, "File cannot be loaded!"));
        return std::nullopt;
    }
    return std::move(pages).value();
}

void ViewArchivedPages(long archiveId, const std::filesystem::path& pictureDirectory,
                       const platform::ui::Window* owner) {
    // 387 selects the display messages in readArchivedPages.
    auto pages = readArchivedPages(archiveId, pictureDirectory, 387);
    if (!pages)
        return;
    ArchivedPageState state(std::move(*pages));
    platform::ui::FrameWindow frame("DLG_METAFILE_ANZEIG");
    frame.setCaption("ZERVOLAN - Database Display");
    platform::ui::Menu& menu = frame.menuBar();
    // Page k gets command 500 + k - 1, which is the number choose maps back to the page.
    for (int k = 1; k <= state.pageCount(); ++k)
        menu.appendItem(kFirstPageCommand + k - 1, state.menuText(k));
    menu.appendItem(kEndCommand, "&Ende");
    platform::ui::ScrollView view(421);
    view.setScrollStep(Orientation::Horizontal, ArchivedPageState::kHorizontalStep);
    view.setScrollStep(Orientation::Vertical, ArchivedPageState::kVerticalStep);
    view.setScrollRange(Orientation::Horizontal, ArchivedPageState::kHorizontalMax);
    view.setScrollRange(Orientation::Vertical, ArchivedPageState::kVerticalMax);
    // The view's scroll positions follow the state's, so its offset is the one the state plays the page at.
    view.setPaintHandler([&state](platform::canvas::Canvas& canvas) { state.paint(canvas).logIfFailed(); });
    view.setScrollHandler([&](Orientation bar, ScrollAction action, int track) {
        if (state.scroll(bar, action, track))
            view.setScrollPos(bar, bar == Orientation::Horizontal ? state.horizontal() : state.vertical());
    });
    frame.setCommandHandler([&](int id) {
        if (id == kEndCommand || id == platform::ui::IDCANCEL) {
            frame.close();
            return;
        }
        // The previous page is noted before choose changes it, so its menu entry can be rewritten
        // without the mark while the new entry gets it.
        const int previous = state.currentPage();
        if (!state.choose(id))
            return;
        menu.setItemText(kFirstPageCommand + previous - 1, state.menuText(previous)).logIfFailed();
        menu.setItemText(id, state.menuText(state.currentPage())).logIfFailed();
        view.invalidate();
    });
    frame.setClient(view);
    // The frame is the page width plus 40, and the page height capped at 700 plus 60. Taller pages
    // are reached by scrolling.
    frame.resize(state.pages().width + 40, std::min(state.pages().height, 700) + 60);
    // Owned by the archive dialog and modal over it: that dialog waits below and leaves it the input.
    frame.runModal(owner);
}

void PrintArchivedPages(long archiveId, const std::filesystem::path& pictureDirectory,
                        const platform::ui::Window* owner) {
    std::string name;
    // The file name is fetched for the document title, where "%8.8s" keeps at most its first eight
    // characters.
    auto pages = readArchivedPages(archiveId, pictureDirectory, 197, &name);
    if (!pages)
        return;
    const platform::ui::PageRange all{1, static_cast<int>(pages->pages.size())};
    platform::ui::PrinterChoice choice;
    // Cancelling the print dialog ends here without a message.
    if (!choice.exec(owner, {.caption = kPrintCaption, .note = {}, .pages = all}))
        return;
    const auto file = choice.outputFile();
    bool printed = false;
    // 131 means the document could not start. 197 means a page could not be played or the next
    // sheet could not be begun.
    int failure = 0; // the text of what went wrong, shown once the busy cursor is gone
    std::string notStarted;
    {
        platform::ui::WaitCursor busy;
        auto canvas = choice.beginJob();
        if (platform::Status started = canvas->startDoc(platform::formatC("KALDOR DBS-Nr.%8.8s", name.c_str()));
            !started) {
            failure = 131;
            notStarted = started.error();
        } else {
            platform::Status done = printArchivedPageFile(
                *pages, *canvas,
                [&] {
                    if (platform::Status ended = canvas->endPage(); !ended)
                        return ended;
                    return canvas->startPage();
                },
                choice.chosenPages(all), choice.copiesToPrint());
            if (!done) {
                canvas->abort();
                failure = 197;
            } else if (canvas->endPage() && canvas->endDoc()) {
                printed = true;
            }
            if (!printed)
                (void)canvas->endDoc();
        }
    }
    // endJob learns whether the job succeeded. Messages come after the wait-cursor block, one at
    // most: a start failure first (naming the output file when printing to a file), then a page
    // failure, then a failure of endJob itself.
    const platform::Status ended = choice.endJob(printed);
    if (failure == 131 && file)
        ShowError(notWrittenMessage(file->string(), notStarted));
    else if (failure == 131)
        ShowError(programText(131, "Print cannot start"));
    else if (failure == 197)
        ShowError(programText(197, "File cannot be loaded!"));
    else if (!ended)
        ShowError(file ? notWrittenMessage(file->string(), ended.error()) : ended.error());
}

} // namespace host
