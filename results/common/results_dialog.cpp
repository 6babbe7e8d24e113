// The results dialog that the results tables share.
#include "results/common/results_dialog.h"

#include "common/window/centring.h"
#include "platform/base/numbers.h"
#include "platform/canvas/canvas.h"
#include "results/common/marked_line.h"

namespace results {
namespace {

using platform::ui::Dialog;

// These are the base colours of drawMarkedLine: black on white for a normal row and white on blue
// for the selected row.
constexpr platform::canvas::Rgb kWindow{255, 255, 255}, kWindowText{0, 0, 0};
constexpr platform::canvas::Rgb kHighlight{0, 120, 215}, kHighlightText{255, 255, 255};

// This turns a failed query into a neutral value. A failed count reads as 0, and unreadable text
// reads as an empty string.
template <typename T>
T valueOr(const platform::Result<T>& result, T fallback) {
    return result ? *result : fallback;
}

// A string the control refuses is logged and left out. The remaining lines are still added.
void addLine(Dialog& dialog, const std::string& line) {
    if (auto added = dialog.addString(kSolutionList, line); !added)
        platform::Status(platform::Error{added.error()}).logIfFailed();
}

// Any letter other than R, B or G gives no colour. drawMarkedLine then leaves that stretch in the
// row's base colours.
std::optional<platform::canvas::Rgb> markColor(char letter) {
    switch (letter) {
    case 'R':
        return platform::canvas::Rgb{255, 0, 0};
    case 'B':
        return platform::canvas::Rgb{255, 0, 255};
    case 'G':
        return platform::canvas::Rgb{0, 255, 0};
    default:
        return std::nullopt;
    }
}

// An unreadable item is kept as an empty string at its position. This keeps the vector's indices
// equal to the list's indices, which sortedOrder's positions rely on.
std::vector<std::string> listLines(const Dialog& dialog) {
    std::vector<std::string> lines;
    const int n = valueOr(dialog.count(kSolutionList), 0);
    for (int i = 0; i < n; ++i)
        lines.push_back(valueOr(dialog.itemText(kSolutionList, i), std::string()));
    return lines;
}

} // namespace

platform::ui::FontSpec listFont() { return platform::ui::FontSpec{"Courier New", -12, 400}; }

// This matches listFont in face, height and weight. The fixed width keeps the pixel offsets that
// drawMarkedLine measures in step with the columns.
platform::canvas::LogFont listLogFont() {
    platform::canvas::LogFont font;
    font.height = -12;
    // Windows sets the cells of this screen font on whole pixels, 7 wide; the width keeps a line of the list as
    // long as there, inside the list beside its scroll bar.
    font.width = 7;
    font.weight = 400;
    font.outPrecision = 3;
    font.clipPrecision = 2;
    font.quality = 1;
    font.pitchAndFamily = 49;
    font.faceName = "Courier New";
    return font;
}

// The marks are removed first, so a mark before the number does not stop the parse. Example: "
// 12) ..." skips two spaces, stops at ')' and parses "12", which gives 11. "0", "3.5" or a leading
// letter gives nothing.
std::optional<int> solutionIndexOfLine(const std::string& line) {
    const std::string shown = withoutMarks(line);
    const size_t first = shown.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    size_t end = shown.find_first_of(" )", first);
    if (end == std::string::npos)
        end = shown.size();
    auto number = platform::parseNumber(std::string_view(shown).substr(first, end - first));
    if (!number || *number < 1 || *number != static_cast<double>(static_cast<int>(*number)))
        return std::nullopt;
    return static_cast<int>(*number) - 1;
}

void ResultsDialogProcedure::init(Dialog& dialog) {
    if (layout_.placement == ResultsDialogLayout::Placement::Topmost)
        common::CenterOnDesktop(dialog, 0);
    else
        common::CenterOnDesktopNoRedraw(dialog, 0);
    dialog.setFont(kSolutionList, listFont()).logIfFailed();
    // If the list has lines, the first one is selected, so OK works without a click.
    for (const auto& line : list_.loadLines(dialog))
        addLine(dialog, line);
    if (valueOr(dialog.count(kSolutionList), 0) > 0)
        dialog.setCurrentSelection(kSolutionList, 0).logIfFailed();
    // Only the price button is disabled. The dialog itself still opens.
    if (!list_.pricesEnabled())
        dialog.enable(layout_.priceButton, false).logIfFailed();
}

void ResultsDialogProcedure::command(Dialog& dialog, int id, platform::ui::Notification code) {
    if (id == platform::ui::IDOK) {
        choose(dialog);
        return;
    }
    if (id == platform::ui::IDCANCEL) {
        dialog.end(0);
        return;
    }
    if (id == kSolutionList) {
        if (code == platform::ui::Notification::DoubleClicked)
            choose(dialog);
        return;
    }
    // Column buttons are searched before legend buttons, and the first matching id wins. Any other
    // id, and any list notification except a double click, does nothing.
    for (const auto& button : layout_.columnButtons)
        if (button.id == id) {
            resort(dialog, button.key);
            return;
        }
    for (const auto& legend : layout_.legendButtons)
        if (legend.id == id) {
            list_.showLegendHelp(legend.helpContext);
            return;
        }
}

// The selected line names its solution by its number, whatever its place after a re-sort. Without a selected
// line (an empty list) the dialog ends as after OK but nothing is transferred.
void ResultsDialogProcedure::choose(Dialog& dialog) {
    std::optional<int> index;
    // A failed query reads as -1. The dialog then ends as after OK, with no transfer.
    const int selected = valueOr(dialog.currentSelection(kSolutionList), -1);
    if (selected >= 0)
        if (auto line = dialog.itemText(kSolutionList, selected))
            index = solutionIndexOfLine(*line);
    dialog.end(1);
    if (index)
        list_.transferSolution(*index);
}

void ResultsDialogProcedure::resort(Dialog& dialog, int key) {
    const std::vector<std::string> lines = listLines(dialog);
    // order holds positions into lines. The lines keep their marks, and the file writer strips
    // them.
    const std::vector<int> order = sortedOrder(lines, layout_.sortColumns, key);
    std::vector<std::string> sorted;
    sorted.reserve(order.size());
    for (int position : order)
        sorted.push_back(lines[static_cast<size_t>(position)]);
    // A result file that cannot be written would show another order than the list: the press has no effect.
    if (!list_.rewriteResultFile(sorted))
        return;
    // The list is refilled only after the file is written, so the list and the file always show
    // the same order.
    dialog.resetContent(kSolutionList).logIfFailed();
    for (const auto& line : sorted)
        addLine(dialog, line);
    if (!sorted.empty())
        dialog.setCurrentSelection(kSolutionList, 0).logIfFailed();
}

void ResultsDialogProcedure::drawItem(Dialog&, const platform::ui::DrawItem& item) {
    if (!item.canvas)
        return;
    if (item.controlId == kSolutionList) {
        // A negative index (an empty list drawing its focus) draws nothing.
        if (item.itemIndex >= 0)
            drawMarkedLine(*item.canvas, item.rect, item.text, item.selected);
        return;
    }
    for (const auto& legend : layout_.legendButtons)
        if (legend.id == item.controlId) {
            // A legend button is painted as a solid block of its colour.
            item.canvas->fillRect(item.rect, platform::canvas::Brush::solid(legend.color));
            return;
        }
}

// The whole line is drawn in its base colours first. Each coloured stretch is then drawn again on
// top, starting at the pixel width of the text before it. Example: a stretch covering columns 4 to
// 6 starts at the width of shown[0..3] and redraws shown[4..6].
void drawMarkedLine(platform::canvas::Canvas& canvas, const platform::ui::Rect& rect, const std::string& line,
                    bool selected) {
    const std::string shown = withoutMarks(line);
    const platform::canvas::Rgb background = selected ? kHighlight : kWindow;
    canvas.selectFont(listLogFont());
    canvas.fillRect(rect, platform::canvas::Brush::solid(background));
    canvas.setBkColor(background);
    canvas.setTextColor(selected ? kHighlightText : kWindowText);
    canvas.textOut(rect.left, rect.top, shown);
    for (const auto& stretch : markedStretches(line)) {
        const auto color = markColor(stretch.letter);
        // A stretch starting past the shown text is skipped. substr shortens one that runs past
        // the end.
        if (!color || stretch.first >= shown.size())
            continue;
        const int offset = canvas.textExtent(std::string_view(shown).substr(0, stretch.first)).cx;
        canvas.setTextColor(*color);
        canvas.textOut(rect.left + offset, rect.top,
                       std::string_view(shown).substr(stretch.first, stretch.last - stretch.first + 1));
    }
}

} // namespace results
