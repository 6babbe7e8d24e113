// The pages of a stored calculation, taken from its page-image file without opening the form: shown in the page
// display `DLG_METAFILE_ANZEIG` (a page menu, "&Ende", scrolling) or printed.
#pragma once

#include "host/draw/page_metafiles.h"
#include "platform/canvas/canvas.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print_dialog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace host {

// Menu commands of the page display: page k (from 1) is 500 + k - 1; "&Ende" is 1.
inline constexpr int kFirstPageCommand = 500;
inline constexpr int kEndCommand = 1;

// What the page display shows: the current page, its menu entries and the scroll positions (horizontal 0..50 in
// steps of 30 pixels, vertical 0..100 in steps of 20 pixels).
class ArchivedPageState {
public:
    explicit ArchivedPageState(SeitenBildDatei pages);

    int pageCount() const { return static_cast<int>(pages_.pages.size()); }
    int currentPage() const { return current_; }
    const SeitenBildDatei& pages() const { return pages_; }
    // The menu text of the entry at `position` (from 1): " &n. page", " 1&0. page" from the tenth on, and the
    // current page marked with "»".
    std::string menuText(int position) const;
    // A page command: true when the current page changed.
    bool choose(int command);

    static constexpr int kHorizontalMax = 50, kHorizontalStep = 30, kVerticalMax = 100, kVerticalStep = 20;
    // A scroll request: line steps one position, page back and top go to 0, track takes the thumb; a result out of
    // range is clamped and nothing moves; other requests are ignored. True when the position changed.
    bool scroll(platform::ui::Orientation bar, platform::ui::ScrollAction action, int trackPosition = 0);
    int horizontal() const { return horizontal_; }
    int vertical() const { return vertical_; }

    // Plays the current page at the form view's scale (one pixel a form unit), shifted by the scroll positions.
    platform::Status paint(platform::canvas::Canvas& canvas) const;

private:
    SeitenBildDatei pages_;
    int current_ = 1;
    int horizontal_ = 0;
    int vertical_ = 0;
};

// Plays the pages of `range` (every page without one) onto the printer canvas (whose job and first sheet are
// started), `copies` times, one sheet a page with `nextSheet` between them, each page frame mapped onto the
// printable area keeping its aspect. Fails with the first page that cannot be played.
platform::Status printArchivedPageFile(const SeitenBildDatei& pages, platform::canvas::Canvas& printer,
                                       const std::function<platform::Status()>& nextSheet,
                                       std::optional<platform::ui::PageRange> range = std::nullopt, int copies = 1);

// The page-image file of a stored calculation: its name from the archive, reduced to a plain name inside the
// picture directory, read and checked. On failure the message has been shown (the archive's error box, or
// `missingText` when the file cannot be read) and nullopt is returned.
std::optional<SeitenBildDatei> readArchivedPages(long archiveId, const std::filesystem::path& pictureDirectory,
                                                 int missingText, std::string* fileName = nullptr);

// `ViewArchivedPages` (View Calculation) and `PrintArchivedPages` (Print..) of the archive dialog. The print
// dialog offers the pages 1 to the page count, all of them preset, and one copy.
void ViewArchivedPages(long archiveId, const std::filesystem::path& pictureDirectory,
                       const platform::ui::Window* owner);
void PrintArchivedPages(long archiveId, const std::filesystem::path& pictureDirectory,
                        const platform::ui::Window* owner);

} // namespace host
