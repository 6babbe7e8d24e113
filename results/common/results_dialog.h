// The results dialog that the results tables share: the owner-drawn solution list in the list font, the column
// buttons that re-sort it, OK and double click handing the chosen solution on, Cancel handing on nothing.
#pragma once

#include "dialog_ids/ANZEIG_MELDUNG.h"
#include "platform/ui/dialog.h"
#include "results/common/solution_sort.h"

#include <optional>
#include <string>
#include <vector>

namespace results {

using dialog_ids::anzeig_meldung::kSolutionList;

// The list font of the results tables: Courier New (shown in the metric-compatible Liberation Mono), 12 pixels
// high in cells 7 pixels wide.
platform::ui::FontSpec listFont();
platform::canvas::LogFont listLogFont();

// How a results dialog is laid out for its program.
struct ResultsDialogLayout {
    struct ColumnButton {
        int id;
        int key;
    };
    struct LegendButton {
        int id;
        platform::canvas::Rgb color;
        int helpContext;
    };
    std::vector<ColumnButton> columnButtons;
    std::vector<SortColumn> sortColumns;
    int priceButton;
    std::vector<LegendButton> legendButtons;
    // Whether the centred dialog also stays above other windows.
    enum class Placement { Topmost, NotTopmost } placement = Placement::Topmost;
};

// The program side of the results dialog.
class ResultsList {
public:
    virtual ~ResultsList() = default;
    // Reads the solutions and returns their list lines (with colour marks); writes the result file.
    virtual std::vector<std::string> loadLines(platform::ui::Dialog& dialog) = 0;
    // The header lines of the result file for a re-sort.
    virtual std::vector<std::string> resultHeader() const = 0;
    virtual bool pricesEnabled() const = 0;
    // Rewrites the result file with `lines` in their new order; false when it cannot be written.
    virtual bool rewriteResultFile(const std::vector<std::string>& lines) = 0;
    // Hands the solution of `index` (its number minus 1) to the transfer.
    virtual void transferSolution(int index) = 0;
    // A legend button was pressed.
    virtual void showLegendHelp(int helpContext) {}
};

// The index of the solution that a list line shows: its leading number (" n)" or " n ") minus 1; nothing when
// the line holds no number.
std::optional<int> solutionIndexOfLine(const std::string& line);

class ResultsDialogProcedure : public platform::ui::DialogProcedure {
public:
    ResultsDialogProcedure(const ResultsDialogLayout& layout, ResultsList& list) : layout_(layout), list_(list) {}

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;
    void drawItem(platform::ui::Dialog& dialog, const platform::ui::DrawItem& item) override;

    // Re-sorts the list by the column `key` and rewrites the result file; when the file cannot be written the
    // list keeps its order.
    void resort(platform::ui::Dialog& dialog, int key);

private:
    void choose(platform::ui::Dialog& dialog);

    const ResultsDialogLayout& layout_;
    ResultsList& list_;
};

// Draws one list line: the shown text in the normal or selected colours, each marked stretch again in its
// colour at its column.
void drawMarkedLine(platform::canvas::Canvas& canvas, const platform::ui::Rect& rect, const std::string& line,
                    bool selected);

} // namespace results
