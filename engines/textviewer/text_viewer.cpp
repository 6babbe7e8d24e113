// The suite's read-only text viewer.
#include "engines/textviewer/text_viewer.h"

#include "common/message_sink.h"
#include "dialog_ids/ANZEIG.h"
#include "engines/common/window/program_starts.h"
#include "platform/base/paths.h"
#include "platform/base/string_table.h"
#include "platform/base/text_file.h"
#include "platform/ui/dialog.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_box.h"
#include "platform/ui/placement.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace engines {
namespace {

using dialog_ids::anzeig::kViewText;
namespace lang = platform::language;

// Only a whole decimal number counts: from_chars stops at the x of "30x", leaving end short of the
// text's end, and an empty text or an out-of-range value is refused; a leading minus is accepted.
std::optional<int> languageNumber(std::string_view text) {
    int code = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return code;
}

// A fixed-pitch font lets fitText estimate the text's width as its column count times the average
// character width.
const platform::ui::FontSpec kViewerFont{"Courier New", -13, 400};

class ViewerProcedure : public platform::ui::DialogProcedure {
public:
    ViewerProcedure(const std::string& fileName, const std::string& text) : fileName_(fileName), text_(text) {}

    void init(platform::ui::Dialog& dialog) override {
        // When the template has a caption, the file name is appended to it (for example "Viewer -
        // riemen.log"); otherwise the file name alone becomes the caption.
        dialog.setCaption(dialog.caption().empty() ? fileName_ : dialog.caption() + " - " + fileName_).logIfFailed();
        dialog.setFont(kViewText, kViewerFont).logIfFailed();
        dialog.setText(kViewText, text_).logIfFailed();
        fitText(dialog, text_);
        dialog.setFocus(kViewText).logIfFailed();
    }

    // Only OK and Cancel end the dialog, and each returns its own id from runModal.
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification) override {
        if (id == platform::ui::IDOK || id == platform::ui::IDCANCEL)
            dialog.end(id);
    }

private:
    // The window takes the size its text needs, at least the template's and at most the desktop's work area
    // with the window's frame (the engines start the viewer maximized; a two-line message in a whole-screen
    // window hid its close button below the screen). The text grows with the window, the close button keeps
    // its place in the lower right corner.
    static void fitText(platform::ui::Dialog& dialog, const std::string& shown) {
        const auto text = dialog.controlRect(kViewText);
        const auto button = dialog.controlRect(platform::ui::IDOK);
        // If either control is missing from the template, the window keeps the template's size.
        if (!text || !button)
            return;
        const platform::ui::FontMetrics font = platform::ui::measureFont(kViewerFont);
        int lines = 0;
        int columns = 0;
        // The loop runs up to and including size(), so an empty text counts one line and a text
        // ending in '\n' counts an empty last line. A tab moves to the next multiple of 8 (columns
        // 3 and 8 go to 8 and 16), and CR adds no column, so CRLF lines measure the same as LF
        // lines: "ab\tc" ends at column 9.
        for (std::size_t at = 0; at <= shown.size(); ++lines) {
            const std::size_t end = std::min(shown.find('\n', at), shown.size());
            int column = 0;
            for (std::size_t k = at; k < end; ++k)
                column = shown[k] == '\t' ? (column / 8 + 1) * 8 : shown[k] == '\r' ? column : column + 1;
            columns = std::max(columns, column);
            at = end + 1;
        }
        // The edit's border and margins and its two scroll bars.
        constexpr int kEditExtra = 32;
        const platform::ui::Rect client = dialog.clientRect();
        // The part of the client area outside the edit is kept: with 80 columns, a character width
        // of 8, a client width of 400 and an edit width of 380, the wanted width is 640 + 32 + 20
        // = 692.
        const int wantedX = columns * font.averageCharWidth + kEditExtra + client.width() - text->width();
        const int wantedY = lines * font.lineHeight + kEditExtra + client.height() - text->height();
        // Taking the larger of the current and wanted size means the window never shrinks;
        // clientRectWithin then fits the result into the desktop.
        const platform::ui::Rect placed = platform::ui::clientRectWithin(
            {std::max(client.width(), wantedX), std::max(client.height(), wantedY)}, platform::ui::desktopRect());
        // growX and growY can only be positive or zero when the desktop is at least the template's
        // size; the edit stretches by them while the button moves by them whole.
        const int growX = placed.width() - client.width();
        const int growY = placed.height() - client.height();
        dialog.setWindowRect(placed).logIfFailed();
        dialog.setControlRect(kViewText, {text->left, text->top, text->right + growX, text->bottom + growY})
            .logIfFailed();
        dialog
            .setControlRect(platform::ui::IDOK,
                            {button->left + growX, button->top + growY, button->right + growX, button->bottom + growY})
            .logIfFailed();
    }

    std::string fileName_;
    std::string text_;
};

} // namespace

const platform::ui::ProgramDialogs& viewerDialogs() {
    // A function-local static builds the dialog set on its first use and hands out the same
    // instance afterwards.
    static const platform::ui::ProgramDialogs dialogs{"textviewer.dlg"};
    return dialogs;
}

platform::Result<std::string> viewerText(const std::filesystem::path& file) {
    // A read failure is returned with its own error; the bytes are otherwise copied unchanged, so
    // the Windows-1252 text is not re-encoded.
    auto bytes = platform::readFileBytes(file);
    if (!bytes)
        return platform::Error{bytes.error()};
    std::string text;
    text.reserve(bytes->size());
    const std::string& in = *bytes;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r' || in[i] == '\n') {
            // A CR followed directly by an LF makes up a single break, so the LF is skipped.
            if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
            text += "\r\n";
            continue;
        }
        text += in[i];
    }
    return text;
}

// The second argument comes first, then the environment variable, then the default; a value that
// is not numeric passes on to the next source instead of ending the search.
int viewerLanguageCode(const platform::ui::ProgramArguments& arguments) {
    if (arguments.arguments.size() > 1)
        if (auto code = languageNumber(arguments.arguments[1]))
            return *code;
    if (const char* value = std::getenv(kViewerLanguageVariable))
        if (auto code = languageNumber(value))
            return *code;
    return lang::kForm;
}

std::string viewerTemplateName(int languageCode) {
    switch (languageCode) {
    case lang::kEnglish:
    // The code just after kEnglish also selects the English template.
    case lang::kEnglish + 1:
        return "EN_ANZEIG";
    case lang::kFrench:
        return "FR_ANZEIG";
    case lang::kSpanish:
        return "ES_ANZEIG";
    case lang::kSwedish:
        return "SW_ANZEIG";
    default:
        return "ANZEIG";
    }
}

void showViewer(const std::string& fileName, const std::string& text, int languageCode) {
    ViewerProcedure procedure(fileName, text);
    // The template name comes from the code, and unknown codes get the default ANZEIG template.
    platform::ui::Dialog dialog(viewerTemplateName(languageCode), &procedure);
    (void)dialog.runModal(); // shows only; a failure to open is logged
}

int runTextViewer(const platform::ui::ProgramArguments& arguments) {
    // Templates are loaded before the arguments are looked at, so a missing template file is
    // reported even when no file or a missing file is given.
    if (!platform::ui::loadProgramTemplatesOrReport(viewerDialogs()))
        return 1;
    if (arguments.arguments.empty()) {
        common::showMessage("No file given");
        return 1;
    }
    const std::string& name = arguments.arguments.front();
    std::error_code ec;
    // The name is resolved against the current directory, which is an empty path if that cannot be
    // determined.
    auto file = platform::resolveExisting(name, std::filesystem::current_path(ec));
    auto text = file ? viewerText(*file) : platform::Result<std::string>(platform::Error{file.error()});
    // A name that cannot be resolved and a file that cannot be read both lead to the same "not
    // found" message and exit code 1.
    if (!text) {
        common::showMessage(name + " not found");
        return 1;
    }
    showViewer(name, *text, viewerLanguageCode(arguments));
    return 0;
}

} // namespace engines
