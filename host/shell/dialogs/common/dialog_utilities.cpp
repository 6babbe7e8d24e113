// The host's dialog utilities: buffers, centring and the keystroke filters.
#include "host/shell/dialogs/common/dialog_utilities.h"

#include "host/model/user_messages.h"
#include "platform/base/string_table.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "platform/ui/placement.h"

#include <cstring>
#include <set>
#include <string>

namespace host {

// Each buffer has one byte more than its limit, for the terminator that copyBounded and strncpy
// leave room for.
char MessageBuffer[kMessageLimit + 1] = {};
char ErrorCaption[kCaptionLimit + 1] = {};
int GreekMode = 0;

namespace {

// Null until setCentringReferences is called; CentreDialog then falls through to the desktop.
const platform::ui::Window* centringView = nullptr;
const platform::ui::Window* centringFrame = nullptr;

// 'A' (65) becomes 127 and 'a' (97) becomes 159.
constexpr int kGreekShift = 62;
constexpr int kBackspace = 8;

// Copies at most `limit` bytes and always terminates, so `buffer` must hold limit + 1. memmove
// allows the text to overlap the buffer.
void copyBounded(char* buffer, int limit, std::string_view text) {
    const size_t n = std::min(text.size(), static_cast<size_t>(limit));
    std::memmove(buffer, text.data(), n);
    buffer[n] = '\0';
}

// A filter's false return refuses the keystroke, so every refusal also beeps.
bool refuse() {
    platform::ui::beep();
    return false;
}

bool isAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

} // namespace

// The returned pointer is MessageBuffer itself, so the next loadMessage or ShowError overwrites
// the text.
const char* loadMessage(int id) {
    copyBounded(MessageBuffer, kMessageLimit, platform::programStrings().text(id));
    return MessageBuffer;
}

void setCentringReferences(const platform::ui::Window* formView, const platform::ui::Window* mainFrame) {
    centringView = formView;
    centringFrame = mainFrame;
}

void CentreDialog(platform::ui::Dialog& dialog, int offset) {
    platform::ui::Rect reference;
    // The first reference whose widget exists wins: the form view, then the main frame.
    for (const platform::ui::Window* window : {centringView, centringFrame}) {
        if (window && window->qtWidget()) {
            reference = platform::ui::clientRectOnScreen(*window);
            break;
        }
    }
    // Falls back to the desktop when no window gave a rect of positive width.
    if (reference.width() <= 0)
        reference = platform::ui::desktopRect();
    const platform::ui::Point topLeft = platform::ui::centredPosition(dialog.windowRect(), reference, offset);
    dialog.moveTo(topLeft.x, topLeft.y).logIfFailed();
}

bool NameCharEditProc(platform::ui::Dialog&, int, platform::ui::KeyStroke& stroke) {
    // Only Char strokes are filtered; every other kind passes unchanged.
    if (stroke.kind != platform::ui::KeyStroke::Kind::Char)
        return true;
    const int c = stroke.code;
    if (c == kBackspace || isAsciiLetter(c) || isDigit(c) || c == '_')
        return true;
    return refuse();
}

bool DigitEditProc(platform::ui::Dialog&, int, platform::ui::KeyStroke& stroke) {
    if (stroke.kind != platform::ui::KeyStroke::Kind::Char)
        return true;
    if (stroke.code == kBackspace || isDigit(stroke.code))
        return true;
    return refuse();
}

bool NumberEditProc(platform::ui::Dialog& dialog, int id, platform::ui::KeyStroke& stroke) {
    if (stroke.kind != platform::ui::KeyStroke::Kind::Char)
        return true;
    // A decimal comma is the decimal point, typed the way German keyboards offer it.
    if (stroke.code == ',')
        stroke.code = '.';
    const int c = stroke.code;
    // Codes 3 and 22 are the Ctrl+C and Ctrl+V characters, so copy and paste pass.
    if (c == kBackspace || c == 3 || c == 22 || isDigit(c))
        return true;
    // The `c != 0` check is needed because strchr also finds the terminating null, so without it a
    // zero code would count as one of the signs.
    if (std::strchr("+-.DEde", c) && c != 0) {
        auto text = dialog.text(id);
        // Each sign, point or exponent letter is accepted only if it is not yet within the field's
        // first 78 characters. With "-1.5" in the field, '-' and '.' are refused, while 'E' is
        // accepted; after that, 'e' is still accepted, because the search is case-sensitive.
        const std::string seen = text ? text->substr(0, 78) : std::string();
        if (seen.find(static_cast<char>(c)) == std::string::npos)
            return true;
    }
    return refuse();
}

void showGreekModeLabel(platform::ui::Dialog& dialog) {
    // The label names the mode F1 switches to, so with Greek mode off it shows the Greek-letter
    // label.
    loadMessage(GreekMode ? kNormalLetterLabel : kGreekLetterLabel);
    dialog.setText(kGreekLabelControl, MessageBuffer).logIfFailed();
}

bool GreekEditProc(platform::ui::Dialog& dialog, int, platform::ui::KeyStroke& stroke) {
    if (stroke.kind == platform::ui::KeyStroke::Kind::KeyDown) {
        // Only the F1 keydown (112) is taken and consumed; all other keydowns pass.
        if (stroke.code != 112)
            return true;
        GreekMode = !GreekMode;
        showGreekModeLabel(dialog);
        return false;
    }
    // Only letters have Greek codes (A..Z -> 127..152, a..z -> 159..184); shifting every other character as
    // well would turn digits into letters, blanks into '^' and high bytes into garbage.
    if (GreekMode && isAsciiLetter(stroke.code))
        stroke.code += kGreekShift;
    return true;
}

platform::Status loadTemplatesOnce(const platform::ui::ProgramDialogs& program, const std::filesystem::path& directory) {
    // Records a file only after a successful load, so a file that failed is tried again on the
    // next call.
    static std::set<std::string, std::less<>> loaded;
    if (loaded.count(program.file))
        return {};
    if (platform::Status done = platform::ui::loadProgramTemplates(program, directory); !done)
        return done;
    loaded.emplace(program.file);
    return {};
}

int runProgramDialog(const platform::Status& loaded, const char* name, platform::ui::DialogProcedure& procedure,
                     const platform::ui::Window* owner) {
    if (!loaded) {
        ShowError(loaded.error());
        return 0;
    }
    platform::ui::Dialog dialog(name, &procedure);
    auto result = dialog.runModal(owner);
    // A dialog that fails to run also gives 0.
    return result ? *result : 0;
}

int runProgramDialog(const platform::ui::ProgramDialogs& program, const char* name,
                     platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    return runProgramDialog(loadTemplatesOnce(program, platform::programDirectory()), name, procedure, owner);
}

std::string controlText(const platform::ui::Dialog& dialog, int id) {
    auto text = dialog.text(id);
    // A failed read and an empty control both give "".
    return text.ok() ? *text : std::string();
}

std::string selectedItemText(const platform::ui::Dialog& dialog, int id) {
    auto index = dialog.currentSelection(id);
    // A negative index means no item is chosen.
    if (!index.ok() || *index < 0)
        return {};
    auto text = dialog.itemText(id, *index);
    return text.ok() ? *text : std::string();
}

bool confirmDeletion() {
    // Anything other than OK, Cancel included, gives false.
    return common::messageSink().ask(programText(308, "Are you sure!"), std::string(kModelCaption),
                                     common::MessageButtons::OkCancel,
                                     common::MessageIcon::Error) == common::MessageAnswer::Ok;
}

void growDialogDown(platform::ui::Dialog& dialog, int dialogUnits) {
    auto tpl = dialog.dialogTemplate();
    // Dialog units are converted with the base units of the template's own font; when the template
    // cannot be read, the default DialogFont is used instead.
    const platform::ui::BaseUnits units =
        platform::ui::baseUnitsFor(tpl.ok() ? (*tpl)->font : platform::ui::DialogFont{});
    platform::ui::Rect rect = dialog.windowRect();
    // Only the bottom edge moves, so the top-left corner stays in place.
    rect.bottom += platform::ui::unitsToPixelsY(units, dialogUnits);
    dialog.setWindowRect(rect).logIfFailed();
}

} // namespace host
