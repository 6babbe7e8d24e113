// Pages of the open form as enhanced metafiles: one page as a file of its own, and every page in one
// page-image file (`SeitenBildDatei`) that the archive keeps and plays back.
#pragma once

#include "platform/base/result.h"
#include "platform/canvas/canvas.h"

#include <cstdint>
#include <filesystem>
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
    int breite = 660;
    int hoehe = 890;
    std::vector<std::string> seiten; // the metafile of each page, page 1 first
};

// The metafile of page `seite` (1-based) of the open form at one device unit per form unit, shifted to the
// page's top and right by `shiftX`, with the frame (0, 0, W, H) and the description "KALDOR". Colours as stored,
// texts without tab expansion. Fails when the metafile cannot be built.
Result<std::string> seitenMetafile(int seite, int shiftX);

// The page-image file's bytes, and reading them back. The reader fails on a wrong mark, a bad size pair, a
// page count outside 1..10 or a record that runs past the end.
std::string seitenBildBytes(const SeitenBildDatei& datei);
Result<SeitenBildDatei> seitenBildLesen(std::string_view bytes);

// `SeitenMetafileExportieren`: writes every page of the open form into the page-image file `path`. The file
// appears only when complete (written beside it and renamed); on failure message 197 or 161, 0.
int SeitenMetafileExportieren(const std::filesystem::path& path);

// `SeiteAlsEmfSchreiben`: writes page `index` + 1 as one metafile file at `path`; 1 or 0 after a message.
int SeiteAlsEmfSchreiben(const std::filesystem::path& path, int index);

} // namespace host
