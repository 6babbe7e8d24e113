// Pages of the open form as enhanced metafiles: one page as a file of its own, and every page in one
// page-image file (`SeitenBildDatei`) that the archive keeps and plays back.
#pragma once

#include "host/draw/page_painter.h"
#include "platform/base/result.h"
#include "platform/canvas/canvas.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

using platform::Error;
using platform::Result;
using platform::Status;

// The first field of a page-image file.
inline constexpr std::int32_t kSeitenBildKennung = 510;

// A page-image file: header {510, W, H, N} as 32-bit little-endian integers, then N times (length, EMF bytes).
struct SeitenBildDatei {
    int width = 660;
    int height = 890;
    std::vector<std::string> pages; // the metafile of each page, page 1 first
};

// What a page metafile is made of: the page (1-based), the shift to the
// right, the frame (hundredths of a millimetre; the page's (0, 0, W, H) when not given) and which elements on
// its page ends the page takes.
struct SeitenMetafileAuftrag {
    int seite = 1;
    int shiftX = 0;
    std::optional<platform::canvas::Rect> frame;
    PaintRequest::PageEnds pageEnds = PaintRequest::PageEnds::Own;
};

// The metafile of a page of the open form at one device unit per form unit, shifted to the page's top, with
// the description "KALDOR". Colours as stored, texts without tab expansion. Fails when the metafile cannot be
// built.
Result<std::string> seitenMetafile(const SeitenMetafileAuftrag& auftrag);

// The form window as the single-page metafile sees it: the screen's size and the window's client rectangle,
// in pixels.
struct FormAnsichtGroesse {
    int screenWidth = 0;
    int screenHeight = 0;
    platform::canvas::Rect client;
};

// The frame of a single-page metafile in hundredths of a millimetre: the client rectangle with a factor f
// chosen by the screen width (150 from 1600 pixels, 200 from 1200, 300 from 1024, 400 below) across and
// trunc(f * 1.413) down. Screens narrower than 800 pixels keep the factor 400 of the smallest band, so a
// window shows at no more than 0.5 mm a pixel; nothing for a screen of no size.
std::optional<platform::canvas::Rect> einzelseitenRahmen(const FormAnsichtGroesse& ansicht);

// The page-image file's bytes, and reading them back. The reader fails on a wrong mark, a bad size pair, a
// page count outside 1..10 or a record that runs past the end.
std::string seitenBildBytes(const SeitenBildDatei& datei);
Result<SeitenBildDatei> readSeitenBildDatei(std::string_view bytes);

// `SeitenMetafileExportieren`: writes every page of the open form into the page-image file `name` of the
// picture directory (`BildOrdner`). The file appears only when complete (written beside it and renamed); on
// failure message 203 (naming the file and why) or 161, 0. A name that would leave the picture directory (a
// separator, a drive, "..") is refused with message 203. With a `folder` (a plain name as well), the file goes
// into that folder of the picture directory, made when missing. No link that another user planted between the
// suite folder and the file is followed: message 203 names it.
int SeitenMetafileExportieren(std::string_view name, std::string_view folder = {});

// The page-image file of the open form written to `path` (what SeitenMetafileExportieren writes).
int seitenBildSchreiben(const std::filesystem::path& path);

// `SeiteAlsEmfSchreiben`: writes page `index` + 1 as one metafile file at `path`, framed by the form window
// `ansicht` when given (else by the page); 1 or 0 after a message.
int SeiteAlsEmfSchreiben(const std::filesystem::path& path, int index,
                         const std::optional<FormAnsichtGroesse>& ansicht = std::nullopt);

} // namespace host
