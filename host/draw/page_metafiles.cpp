// Pages of the open form as enhanced metafiles and the page-image file.
#include "host/draw/page_metafiles.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/page_geometry.h"
#include "host/draw/page_painter.h"
#include "host/model/file_messages.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "platform/base/failure_reason.h"
#include "platform/base/folders.h"
#include "platform/base/paths.h"
#include "platform/base/planted_links.h"
#include "platform/base/text_file.h"
#include "platform/canvas/emf_canvas.h"

#include <fstream>

namespace host {

namespace {

// Metafile output: stored colours and plain texts while it runs; the values are put back on every way out.
class MetafileScope {
public:
    MetafileScope() : pages_(formPages()), modus_(pages_.MetafileModus), tabs_(pages_.TextOhneTabs) {
        pages_.MetafileModus = true;
        pages_.TextOhneTabs = kTextOhneTabsMetafile;
    }
    ~MetafileScope() {
        pages_.MetafileModus = modus_;
        pages_.TextOhneTabs = tabs_;
    }
    MetafileScope(const MetafileScope&) = delete;
    MetafileScope& operator=(const MetafileScope&) = delete;

private:
    FormPages& pages_;
    bool modus_;
    int tabs_;
};

void appendInt(std::string& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

bool readInt(std::string_view bytes, std::size_t at, std::int32_t& value) {
    if (at + 4 > bytes.size())
        return false;
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    value = static_cast<std::int32_t>(u);
    return true;
}

// Writes `bytes` beside `path` and renames the file into place; `links` says which links at its name are followed.
Status writeWhole(const std::filesystem::path& path, const std::string& bytes,
                  platform::Links links = platform::Links::FollowOwn) {
    platform::FileReplacement replacement(path, platform::FileAccess::Default, links);
    if (Status written = replacement.write(bytes); !written)
        return written;
    return replacement.commit();
}

} // namespace

Result<std::string> seitenMetafile(const SeitenMetafileAuftrag& auftrag) {
    MetafileScope scope;
    const int breite = formPages().SeitenBreite;
    const int hoehe = SeitenHoehe(breite);
    platform::canvas::EmfOptions options;
    options.frame = auftrag.frame ? *auftrag.frame : platform::canvas::Rect{0, 0, breite, hoehe};
    options.description = "KALDOR";
    platform::canvas::EmfCanvas emf(options);
    PaintRequest request;
    request.mode = PaintRequest::Mode::Page;
    request.target = PaintRequest::PageTarget::Area;
    request.seite = auftrag.seite;
    request.pageEnds = auftrag.pageEnds;
    request.area = {auftrag.shiftX, 0, auftrag.shiftX + breite, hoehe};
    FormularAnsichtZeichnen(emf, request);
    return emf.finish();
}

namespace {

// One metafile written as a file of its own; 1, or 0 after message 161 (not built) or 203 (not written).
int writeMetafile(const std::filesystem::path& path, const SeitenMetafileAuftrag& auftrag) {
    auto emf = seitenMetafile(auftrag);
    if (!emf.ok()) {
        ShowError(programText(161, "Insufficient memory available!"));
        return 0;
    }
    if (const Status written = writeWhole(path, *emf); !written) {
        ShowError(notWrittenMessage(path.string(), written.error()));
        return 0;
    }
    return 1;
}

} // namespace

std::string seitenBildBytes(const SeitenBildDatei& datei) {
    std::string out;
    appendInt(out, kSeitenBildKennung);
    appendInt(out, datei.width);
    appendInt(out, datei.height);
    appendInt(out, static_cast<std::int32_t>(datei.pages.size()));
    for (const std::string& seite : datei.pages) {
        appendInt(out, static_cast<std::int32_t>(seite.size()));
        out += seite;
    }
    return out;
}

Result<SeitenBildDatei> readSeitenBildDatei(std::string_view bytes) {
    std::int32_t mark = 0, breite = 0, hoehe = 0, count = 0;
    if (!readInt(bytes, 0, mark) || !readInt(bytes, 4, breite) || !readInt(bytes, 8, hoehe) ||
        !readInt(bytes, 12, count))
        return Error{"page-image file too short"};
    if (mark != kSeitenBildKennung)
        return Error{"not a page-image file"};
    if (breite != 890 && breite != 660 && breite != 445)
        return Error{"page-image file with an unknown page width"};
    if (hoehe != SeitenHoehe(breite))
        return Error{"page-image file with a wrong page height"};
    if (count < 1 || count > 10)
        return Error{"page-image file with a page count outside 1..10"};
    SeitenBildDatei datei{breite, hoehe, {}};
    std::size_t at = 16;
    for (int i = 0; i < count; ++i) {
        std::int32_t length = 0;
        if (!readInt(bytes, at, length) || length < 0 || std::size_t(length) > bytes.size() - at - 4)
            return Error{"page-image file with a damaged page record"};
        datei.pages.emplace_back(bytes.substr(at + 4, std::size_t(length)));
        at += 4 + std::size_t(length);
    }
    return datei;
}

int SeitenMetafileExportieren(std::string_view name, std::string_view folder) {
    // The archive names its files; a name is a file of the picture directory (or of its folder) and nothing else.
    const auto plainName = [](std::string_view part) {
        return !part.empty() && part.find_first_of("/\\:") == std::string_view::npos && part != "." && part != "..";
    };
    if (!plainName(name) || (!folder.empty() && !plainName(folder))) {
        ShowError(fileMessage(programText(203, "File cannot be written!"),
                              folder.empty() ? std::string(name) : std::string(folder) + "\\" + std::string(name),
                              "not a file name of the picture folder"));
        return 0;
    }
    std::string windowsPath = parameter().BildOrdner;
    if (!folder.empty()) {
        windowsPath += "\\" + std::string(folder);
    }
    const std::filesystem::path suite = settingsProgramDirectory();
    const std::filesystem::path named = platform::resolveForWrite(windowsPath + "\\" + std::string(name), suite);
    // No link that another user planted between the suite folder and the page file is followed.
    const auto path = platform::resolveWithoutPlantedLinks(named, suite, platform::LastPart::AsItStands);
    if (!path) {
        ShowError(fileMessage(programText(203, "File cannot be written!"), named.string(),
                              platform::failureReason(path.error())));
        return 0;
    }
    // The page folder is made exclusively and never entered through a link: a missing picture directory stays
    // missing, and the write fails.
    if (!folder.empty())
        if (const Status made = platform::makeFolder(path->parent_path()); !made) {
            ShowError(fileMessage(programText(203, "File cannot be written!"), path->string(), made.error()));
            return 0;
        }
    return seitenBildSchreiben(*path);
}

int seitenBildSchreiben(const std::filesystem::path& path) {
    SeitenBildDatei datei;
    datei.width = formPages().SeitenBreite;
    datei.height = SeitenHoehe(datei.width);
    const int count = SeitenAnzahlBerechnen();
    for (int seite = 1; seite <= count; ++seite) {
        // The archived pages keep the printed margin of one unit.
        auto emf = seitenMetafile({.seite = seite, .shiftX = 1});
        if (!emf.ok()) {
            ShowError(programText(161, "Insufficient memory available!"));
            return 0;
        }
        datei.pages.push_back(std::move(emf).value());
    }
    // An archived page file is the archive's own: a link at its name is replaced, never written through.
    if (const Status written = writeWhole(path, seitenBildBytes(datei), platform::Links::Replace); !written) {
        ShowError(notWrittenMessage(path.string(), written.error()));
        return 0;
    }
    return 1;
}

std::optional<platform::canvas::Rect> einzelseitenRahmen(const FormAnsichtGroesse& ansicht) {
    const long long r = ansicht.screenWidth;
    const long long v = ansicht.screenHeight;
    if (r <= 0 || v <= 0)
        return std::nullopt;
    const long long f = r >= 1600 ? 150 : r >= 1200 ? 200 : r >= 1024 ? 300 : 400;
    const long long g = static_cast<long long>(f * 1.413);
    const auto across = [&](int x) { return static_cast<int>(x * f * 100 / r); };
    const auto down = [&](int y) { return static_cast<int>(y * g * 100 / v); };
    const platform::canvas::Rect& c = ansicht.client;
    return platform::canvas::Rect{across(c.left), down(c.top), across(c.right), down(c.bottom)};
}

int SeiteAlsEmfSchreiben(const std::filesystem::path& path, int index,
                         const std::optional<FormAnsichtGroesse>& ansicht) {
    // A page file of its own takes what lies on the end of the page before it, and leaves what lies on its own
    // end to the next page's file.
    return writeMetafile(path, {.seite = index + 1,
                                    .frame = ansicht ? einzelseitenRahmen(*ansicht) : std::nullopt,
                                    .pageEnds = PaintRequest::PageEnds::SinglePage});
}

} // namespace host
