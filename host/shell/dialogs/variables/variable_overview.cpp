// The variable overview.
#include "host/shell/dialogs/variables/variable_overview.h"

#include "dialog_ids/D_V_UBERSICHT.h"
#include "host/model/form_tables.h"
#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/base/numbers.h"
#include "platform/ui/dialog_template.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace host {
namespace {

using namespace dialog_ids::d_v_ubersicht;
using platform::ui::Dialog;
using platform::ui::Notification;

// Builds the text of the overview's last column from the first character of the stored formula.
// '#' gives a table link description built from the parsed fields, '$' gives a link text, and '?'
// and '@' give fixed string input and output texts. Any other formula is shown as written, and an
// empty formula gives an empty column.
std::string formulaColumn(const std::string& formel) {
    if (formel.empty())
        return {};
    // The words start after the sign, and only the '$' case reads them. For "$data.tab X1", file
    // is "data.tab" and kurz is "X1", so the text becomes "Link with X1 in data.tab".
    std::istringstream words(formel.substr(1));
    switch (formel.front()) {
    case '#':
        return tableLinkDescription(*readTableLinkFields(formel));
    case '$': {
        std::string file, kurz;
        words >> file >> kurz;
        return platform::formatC(programText(310, "Link with %s in %s").c_str(), kurz.c_str(), file.c_str());
    }
    case '?':
        return programText(315, "Input as string");
    case '@':
        return programText(314, "Output as string");
    default:
        return formel;
    }
}

// Maps VarTyp to one centred letter, five characters wide, which "%6s" pads to six. Kinds 2 and 7
// give A, 3 gives K, and 0, 1, 5 and 6 give E. Kind 4 and every value outside 0..7 give T.
const char* statusColumn(int kind) {
    switch (kind) {
    case 2:
    case 7:
        return "  A  ";
    case 3:
        return "  K  ";
    case 0:
    case 1:
    case 5:
    case 6:
        return "  E  ";
    default:
        return "  T  ";
    }
}

// Lays the list and OK out over the client area whenever the dialog is resized.
class OverviewLayout final : public QObject {
public:
    OverviewLayout(Dialog& dialog, platform::ui::BaseUnits units) : dialog_(dialog), units_(units) {}
    // Acts on Resize only. It then hands every event to QObject's default filter, which returns
    // false, so the dialog still processes the event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            layOut();
        return QObject::eventFilter(watched, event);
    }
    // w is four horizontal dialog units and h is eight vertical ones. With 2 pixels per unit both
    // ways, w=8 and h=16, so the list runs from y 40 to bottom-40 and the header from y 12 to 39.
    // The OK button starts at right-120 and bottom-30 and is 100 by 20 pixels.
    void layOut() {
        const platform::ui::Rect client = dialog_.clientRect();
        const double w = units_.xPixelsPerUnit * 4;
        const double h = units_.yPixelsPerUnit * 8;
        // The 2.5 h above the list holds the header, and the 2.5 h below it holds the OK row.
        const int top = static_cast<int>(2.5 * h);
        dialog_.setControlRect(kOverviewList, {0, top, client.right, client.bottom - static_cast<int>(2.5 * h)})
            .logIfFailed();
        // The heads start where the list's text does (its frame and item margin), in the list's font.
        const int headTop = static_cast<int>(0.75 * h);
        dialog_.setControlRect(kOverviewHeader, {kListTextInset, headTop, client.right, top - 1}).logIfFailed();
        const int x = client.right - static_cast<int>(15 * w);
        const int y = client.bottom - static_cast<int>(15 * h / 8);
        dialog_.setControlRect(platform::ui::IDOK, {x, y, x + static_cast<int>(12.5 * w), y + static_cast<int>(1.25 * h)})
            .logIfFailed();
    }

private:
    static constexpr int kListTextInset = 3;
    Dialog& dialog_;
    platform::ui::BaseUnits units_;
};

// Fills the list and header once in init, then only waits for OK or Cancel; the layout object
// follows resizes meanwhile.
class OverviewProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        if (DialogTextFont) {
            dialog.setFont(kOverviewList, *DialogTextFont).logIfFailed();
            dialog.setFont(kOverviewHeader, *DialogTextFont).logIfFailed();
        }
        // The template's header is re-spaced by overviewHeader to sit over the columns; if its
        // text cannot be read, the template's header stays as it is.
        if (auto header = dialog.text(kOverviewHeader))
            dialog.setText(kOverviewHeader, overviewHeader(*header)).logIfFailed();
        // The horizontal extent is raised only when a longer line appears, ending at 9 pixels per
        // character plus 9. A longest line of 100 characters gives 909.
        size_t longest = 0;
        for (const std::string& line : overviewLines()) {
            if (line.size() > longest) {
                longest = line.size();
                dialog.setHorizontalExtent(kOverviewList, static_cast<int>(longest) * 9 + 9).logIfFailed();
            }
            (void)dialog.addString(kOverviewList, line);
        }
        // The base units come from the template's font, or from a default DialogFont when the
        // template cannot be read.
        auto tpl = dialog.dialogTemplate();
        layout_ = std::make_unique<OverviewLayout>(
            dialog, platform::ui::baseUnitsFor(tpl.ok() ? (*tpl)->font : platform::ui::DialogFont{}));
        // The filter re-lays the controls out on every later resize; the direct layOut call sizes
        // them for the first display.
        dialog.qtWidget()->installEventFilter(layout_.get());
        layout_->layOut();
    }
    void command(Dialog& dialog, int id, Notification code) override {
        if (code == Notification::Clicked && (id == platform::ui::IDOK || id == platform::ui::IDCANCEL)) {
            // The filter is removed before the dialog ends so that no resize reaches the layout
            // after closing.
            dialog.qtWidget()->removeEventFilter(layout_.get());
            dialog.end(1);
        }
    }

private:
    std::unique_ptr<OverviewLayout> layout_;
};

} // namespace

// Formats one record as fixed columns. The name is left-aligned and cut to 25 characters, the
// short name is right-aligned in 5, and the unit is right-aligned in 7. Status and list follow,
// then the formula text left-aligned in at least 32, which is not cut.
std::string overviewLine(ObjNr variable) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    std::string name, kurz, einheit, formel;
    std::int32_t kind = 0, list = 0;
    store.getText(table, variable, "Name", name);
    store.getText(table, variable, "Kurz", kurz);
    store.getText(table, variable, "Einheit", einheit);
    store.getText(table, variable, "Formel", formel);
    store.getInt(table, variable, "VarTyp", kind);
    store.getInt(table, variable, "List", list);
    // A unit longer than six characters is cut to six, and an empty unit shows as "  --  ".
    const std::string unit = einheit.empty() ? "  --  " : einheit.substr(0, 6);
    return platform::formatC("%-25.25s %5s %7s %6s%7s %-32s", name.c_str(), kurz.c_str(), unit.c_str(),
                             statusColumn(kind), list != 0 ? "  J  " : "  -  ", formulaColumn(formel).c_str());
}

// Word 0 starts at column 0, and word 1 ends at column 31, where the right-aligned short names
// end; words 2 to 5 start at 32, 40, 48 and 54. Every word also keeps at least one space after the
// previous one. For the German heads, "Kurzz." lands at 25, "Einheit" at 32, "Status" at 40,
// "Liste" at 48 and "Formel" at 54.
std::string overviewHeader(const std::string& templateHeader) {
    // Over the columns of "%-25.25s %5s %7s %6s%7s %-32s": the short name's head ends with its right-aligned
    // column, the status and list heads stand over their letters, the others start with their column.
    constexpr std::size_t kShortNameEnd = 31;
    constexpr std::size_t kStarts[] = {0, 0, 32, 40, 48, 54};
    std::istringstream words(templateHeader);
    std::string header;
    std::size_t k = 0;
    for (std::string word; words >> word; ++k) {
        std::size_t at = header.empty() ? 0 : header.size() + 1;
        if (k == 1 && word.size() < kShortNameEnd)
            at = std::max(at, kShortNameEnd - word.size());
        else if (k < std::size(kStarts))
            at = std::max(at, kStarts[k]);
        // at is 0 or at least one past the current end, so resize only pads with spaces and never
        // cuts.
        header.resize(at, ' ');
        header += word;
    }
    return header;
}

// NextObjekt with 0 yields the first record, and a return of 0 ends the walk.
std::vector<std::string> overviewLines() {
    std::vector<std::string> lines;
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    for (ObjNr v = store.NextObjekt(table, 0); v != 0; v = store.NextObjekt(table, v))
        lines.push_back(overviewLine(v));
    return lines;
}

// The dialogs must be registered before the dialog is built; on failure the error is shown. Either
// way the result is 1.
int showVariableOverview(const platform::ui::Window* owner) {
    if (const platform::Status loaded = registerVariableDialogs(); !loaded) {
        ShowError(loaded.error());
        return 1;
    }
    OverviewProcedure procedure;
    Dialog dialog("D_V_UBERSICHT", &procedure);
    (void)dialog.runModal(owner); // shows only; a failure to open is logged
    return 1;
}

} // namespace host
