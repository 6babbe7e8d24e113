// The service-factor grids and the free input.
#include "dialogs/plain/common/factor_grid.h"

#include "common/window/centring.h"
#include "dialog_ids/C0_EINGABE.h"
#include "dialog_ids/C2_EINGABE.h"
#include "dialog_ids/FREI_EINGABE.h"
#include "platform/base/numbers.h"

#include <array>
#include <cmath>
#include <vector>

namespace dialogs::plain {
namespace {

using platform::ui::Dialog;
namespace c0_grid = dialog_ids::c0_eingabe;
namespace free_input = dialog_ids::frei_eingabe;
namespace grid = dialog_ids::c2_eingabe; // the grids of every program: the wizards', c2gridv's (24), c2grid's (36)

// Four rows by six columns, read through gridValue with 1-based row and column; the picture groups
// columns 1 to 3 and 4 to 6 under the two column groups, each group in the order of the three
// column heads. For example, gridValue(C2With24, 3, 5) reads [2][4], which is 1.5.
constexpr double kC2With24[4][6] = {{1.1, 1.1, 1.2, 1.1, 1.2, 1.3},
                                    {1.1, 1.2, 1.3, 1.2, 1.3, 1.4},
                                    {1.2, 1.3, 1.4, 1.4, 1.5, 1.6},
                                    {1.3, 1.4, 1.5, 1.5, 1.6, 1.8}};
// Six rows by six columns for the 36-button grid, split into two groups of three columns like the
// 24-button table; gridValue(C2With36, 6, 6) gives 2.0.
constexpr double kC2With36[6][6] = {{1.1, 1.1, 1.2, 1.1, 1.2, 1.3}, {1.1, 1.2, 1.3, 1.2, 1.3, 1.4},
                                    {1.2, 1.3, 1.4, 1.3, 1.4, 1.5}, {1.3, 1.4, 1.5, 1.4, 1.5, 1.6},
                                    {1.4, 1.5, 1.6, 1.5, 1.7, 1.8}, {1.6, 1.7, 1.8, 1.6, 1.8, 2.0}};
// Four rows by four columns, so each of the two column groups has two columns; gridValue(C0, 2, 4)
// reads [1][3], which is 1.9.
constexpr double kC0[4][4] = {{1.3, 1.4, 1.4, 1.5}, {1.6, 1.7, 1.8, 1.9}, {1.8, 1.9, 2.0, 2.1}, {2.0, 2.1, 2.2, 2.3}};

// What a grid's picture says, in one language.
struct PictureTexts {
    // Wrapped across the full width of the button block, from the first button's left edge to the
    // last button's right edge.
    const char* driverHead;
    // One text per column group; group 0 spans columns 1 to half and group 1 the rest.
    std::array<const char*, 2> columnGroups;
    const char* factorHead;
    // Holds half as many heads as the grid has columns (three for C2, two for C0), indexed by
    // (column - 1) % half so that both groups repeat the same heads.
    std::vector<const char*> columnHeads;
    const char* drivenHead;
    // Needs one entry per grid row, indexed row - 1: six for C2With36, four for the other forms.
    std::vector<const char*> rowHeads;
};

enum class PictureLanguage { German, English, French, Spanish, Swedish };

// Maps the program's numeric language code to the language of the picture texts; codes 0 and 40
// both give German.
PictureLanguage pictureLanguage(GridForm form, int language) {
    switch (language) {
    case 36:
        return PictureLanguage::French;
    case 109:
        return PictureLanguage::Spanish;
    case 112:
        return PictureLanguage::Swedish;
    case 30:
        return PictureLanguage::English;
    case 0:
    case 40:
        return PictureLanguage::German;
    default:
        // The C2 grids take English for any other code, the C0 grid German.
        return form == GridForm::C0 ? PictureLanguage::German : PictureLanguage::English;
    }
}

// `six` selects six row heads for the 36-button grid and four otherwise; the column heads and
// groups are the same for both sizes.
PictureTexts c2Texts(PictureLanguage language, bool six) {
    // Literals are split right after a hex escape wherever the next letter is a hex digit, because
    // a hex escape would otherwise swallow it and give a different character.
    const std::vector<const char*> germanRows4{"Leichte Antriebe: Kreiselpumpen, L\xFC"
                                               "fter, Bandf\xF6rderer",
                                               "Mittelschwere Antriebe: Werkzeugmaschinen, Pressen",
                                               "Schwere Antriebe: M\xFChlen, Kolbenpumpen",
                                               "Sehr schwere Antriebe: Brecher, Walzwerke"};
    const std::vector<const char*> germanRows6{"Gleichm\xE4\xDFiger Betrieb, nur geringe zu beschleunigende Massen",
                                               "Gleichm\xE4\xDFiger Betrieb, kleine zu beschleunigende Massen",
                                               "Ungleichm\xE4\xDFiger Betrieb, mittlere zu beschleunigende Massen",
                                               "Ungleichm\xE4\xDFiger Betrieb, mittlere Massen und St\xF6\xDF"
                                               "e",
                                               "Ungleichm\xE4\xDFiger Betrieb, gro\xDF"
                                               "e Massen und St\xF6\xDF"
                                               "e",
                                               "Ungleichm\xE4\xDFiger Betrieb, sehr gro\xDF"
                                               "e Massen, besonders starke St\xF6\xDF"
                                               "e"};
    // The German and English row lists are held in locals so that the conditional at the end of
    // the switch picks one; the other languages build theirs inline.
    const std::vector<const char*> englishRows4{
        "Light Duty: centrifugal pumps, fans, belt conveyors", "Medium Duty: machine tools, presses",
        "Heavy Duty: mills, piston pumps", "Extra Heavy Duty: crushers, rolling mills"};
    const std::vector<const char*> englishRows6{
        "Steady running, very small masses to accelerate", "Steady running, small masses to accelerate",
        "Unsteady running, medium masses to accelerate",   "Unsteady running, medium masses and shocks",
        "Unsteady running, large masses and shocks",       "Unsteady running, very large masses, very strong shocks"};
    switch (language) {
    case PictureLanguage::German:
        return {"Beispiele von Antriebsmaschinen",
                {"Motoren mit normalem Anlaufmoment (bis 1,8fachem Nennmoment)", "Motoren mit hohem Anlaufmoment (\xFC"
                                                                                 "ber 1,8fachem Nennmoment)"},
                "Belastungsfaktor c2 f\xFCr t\xE4gliche Betriebsdauer (h)",
                {"bis 10",
                 "\xFC"
                 "ber 10-16",
                 "\xFC"
                 "ber 16"},
                "Beispiele von Arbeitsmaschinen",
                six ? germanRows6 : germanRows4};
    case PictureLanguage::French:
        return {"Moteurs",
                {"Couple de d\xE9marrage normal", "Couple de d\xE9marrage \xE9lev\xE9"},
                "Facteur c2, heures de service par jour",
                {"< 10", "10 - 16", "> 16"},
                "Machines entra\xEEn\xE9"
                "es",
                six ? std::vector<const char*>{"Marche r\xE9guli\xE8re, tr\xE8s petites masses",
                                               "Marche r\xE9guli\xE8re, petites masses",
                                               "Marche irr\xE9guli\xE8re, masses moyennes",
                                               "Marche irr\xE9guli\xE8re, masses moyennes et chocs",
                                               "Marche irr\xE9guli\xE8re, grandes masses et chocs",
                                               "Marche irr\xE9guli\xE8re, tr\xE8s grandes masses, chocs forts"}
                    : std::vector<const char*>{"Service l\xE9ger", "Service moyen", "Service lourd",
                                               "Service tr\xE8s lourd"}};
    case PictureLanguage::Spanish:
        return {"Motores",
                {"Par de arranque normal", "Par de arranque alto"},
                "Factor c2, horas de servicio diarias",
                {"< 10", "10 - 16", "> 16"},
                "M\xE1quinas accionadas",
                six ? std::vector<const char*>{"Marcha uniforme, masas muy peque\xF1"
                                               "as",
                                               "Marcha uniforme, masas peque\xF1"
                                               "as",
                                               "Marcha irregular, masas medianas",
                                               "Marcha irregular, masas medianas y choques",
                                               "Marcha irregular, masas grandes y choques",
                                               "Marcha irregular, masas muy grandes, choques fuertes"}
                    : std::vector<const char*>{"Servicio ligero", "Servicio medio", "Servicio pesado",
                                               "Servicio muy pesado"}};
    case PictureLanguage::Swedish:
        return {"Drivmaskiner",
                {"Normalt startmoment", "H\xF6gt startmoment"},
                "Driftfaktor c2, drifttid per dag (h)",
                {"< 10", "10 - 16", "> 16"},
                "Drivna maskiner",
                six ? std::vector<const char*>{"J\xE4mn drift, mycket sm\xE5 massor", "J\xE4mn drift, sm\xE5 massor",
                                               "Oj\xE4mn drift, medelstora massor",
                                               "Oj\xE4mn drift, medelstora massor och st\xF6tar",
                                               "Oj\xE4mn drift, stora massor och st\xF6tar",
                                               "Oj\xE4mn drift, mycket stora massor, starka st\xF6tar"}
                    : std::vector<const char*>{"L\xE4tt drift", "Medeltung drift", "Tung drift", "Mycket tung drift"}};
    case PictureLanguage::English:
    default:
        return {"Types of Prime Mover",
                {"Soft starts", "Heavy starts"},
                "Service factor c2, Hours per day duty",
                {"under 10", "10 to 16", "over 16"},
                "Types of Driven Machine",
                six ? englishRows6 : englishRows4};
    }
}

// Every C0 language gives two column heads and four row heads, which matches the four by four
// table; German is the fallback, as in pictureLanguage for C0.
PictureTexts c0Texts(PictureLanguage language) {
    switch (language) {
    case PictureLanguage::English:
        return {"Kind of load and driving machines",
                {"Steady operation", "Intermittent operation"},
                "Basic service factor C0, hours per day",
                {"up to 16 h", "over 16 h"},
                "Kind of basic load and driven machines",
                {"Light drives: steady running", "Medium drives: slightly unsteady running",
                 "Heavy drives: unsteady running", "Very heavy drives: strongly unsteady running"}};
    case PictureLanguage::French:
        return {"Moteurs",
                {"Marche r\xE9guli\xE8re", "Marche irr\xE9guli\xE8re"},
                "Facteur C0, heures par jour",
                {"jusqu'\xE0 16 h", "plus de 16 h"},
                "Machines entra\xEEn\xE9"
                "es",
                {"Service l\xE9ger", "Service moyen", "Service lourd", "Service tr\xE8s lourd"}};
    case PictureLanguage::Spanish:
        return {"Motores",
                {"Marcha uniforme", "Marcha irregular"},
                "Factor C0, horas diarias",
                {"hasta 16 h", "m\xE1s de 16 h"},
                "M\xE1quinas accionadas",
                {"Servicio ligero", "Servicio medio", "Servicio pesado", "Servicio muy pesado"}};
    case PictureLanguage::Swedish:
        return {"Drivmaskiner",
                {"J\xE4mn g\xE5ng", "Oj\xE4mn g\xE5ng"},
                "Grundfaktor C0, drifttid per dag",
                {"upp till 16 h", "\xF6ver 16 h"},
                "Drivna maskiner",
                {"L\xE4tt drift", "Medeltung drift", "Tung drift", "Mycket tung drift"}};
    case PictureLanguage::German:
    default:
        return {"Belastungsart und Beispiele f\xFCr Antriebsmaschinen",
                {"Gleichm\xE4\xDFiger Lauf", "Ungleichm\xE4\xDFiger Lauf"},
                "Grundbelastungsfaktor C0 bei t\xE4glicher Betriebsdauer",
                {"bis 16 h", "\xFC"
                             "ber 16 h"},
                "Art der Grundbelastung und Beispiele f\xFCr Arbeitsmaschine",
                {"Leichte Antriebe: gleichm\xE4\xDFiger Lauf", "Mittelschwere Antriebe: leicht ungleichm\xE4\xDFig",
                 "Schwere Antriebe: ungleichm\xE4\xDFiger Lauf", "Sehr schwere Antriebe: stark ungleichm\xE4\xDFig"}};
    }
}

// Only the height, weight and face are set; every call in drawPicture passes a negative height.
platform::canvas::LogFont pictureFont(int height, int weight) {
    platform::canvas::LogFont font;
    font.height = height;
    font.weight = weight;
    font.faceName = "Arial";
    return font;
}

// Draws a text in lines of at most `width` pixels, broken at blanks (a character taken as `charWidth` pixels).
void drawWrapped(platform::canvas::Canvas& c, int x, int y, int width, std::string text, int lineHeight,
                 int charWidth) {
    // Estimates how many characters fit on a line, with at least 4 and charWidth kept at 1 or
    // more. For example, width 180 and charWidth 6 give 30.
    const size_t perLine = static_cast<size_t>(std::max(4, width / std::max(1, charWidth)));
    while (!text.empty()) {
        // A remainder that fits is printed whole; otherwise the cut goes at the last blank at or
        // before perLine, so a blank exactly at perLine still yields a full line.
        size_t cut = text.size() <= perLine ? text.size() : text.rfind(' ', perLine);
        // Without a usable blank the cut falls hard at perLine; a cut of 0 would print nothing and
        // erase nothing, and the loop would never end.
        if (cut == std::string::npos || cut == 0)
            cut = std::min(perLine, text.size());
        c.textOut(x, y, text.substr(0, cut));
        text.erase(0, cut);
        // Drops the blanks at the break so that the next line doesn't start with one.
        while (!text.empty() && text.front() == ' ')
            text.erase(0, 1);
        y += lineHeight;
    }
}

} // namespace

// C2With24 is 4 by 6, C2With36 is 6 by 6 and C0 is 4 by 4.
int gridRows(GridForm form) { return form == GridForm::C2With36 ? 6 : 4; }
int gridColumns(GridForm form) { return form == GridForm::C0 ? 4 : 6; }

// Rows and columns count from 1; any index outside the form's size yields 0.0 rather than reading
// past the table.
double gridValue(GridForm form, int row, int column) {
    if (row < 1 || row > gridRows(form) || column < 1 || column > gridColumns(form))
        return 0.0;
    switch (form) {
    case GridForm::C2With24:
        return kC2With24[row - 1][column - 1];
    case GridForm::C2With36:
        return kC2With36[row - 1][column - 1];
    case GridForm::C0:
    default:
        return kC0[row - 1][column - 1];
    }
}

// Uses two numbering schemes. With tens numbering, row 3, column 2 is 1032. Otherwise the ids run
// row by row from firstButton, so in C0 row 2, column 3 is firstButton + 6. With tensFromRow set,
// only the rows from it onward use the tens scheme.
int GridMember::buttonId(int row, int column) const {
    if (tensNumbering || (tensFromRow > 0 && row >= tensFromRow))
        return 1000 + 10 * row + column;
    return firstButton + (row - 1) * gridColumns(form) + (column - 1);
}

// Searches every cell for the id and returns the first match; nullopt means the id is no factor
// button, which lets command go on to test the free, back and cancel buttons.
std::optional<double> GridMember::buttonFactor(int id) const {
    for (int row = 1; row <= gridRows(form); ++row)
        for (int column = 1; column <= gridColumns(form); ++column)
            if (buttonId(row, column) == id)
                return gridValue(form, row, column);
    return std::nullopt;
}

// 1.0 passes in both modes; 0.5 passes only when freeFromOne is false; 0 and negatives never pass.
bool GridMember::acceptsFreeInput(double value) const { return freeFromOne ? value >= 1.0 : value > 0.0; }

// The fields follow the order GridMember declares them in, and tensFromRow stays 0. This is the
// only member with a back button; it numbers its 24 buttons consecutively, its free input is owned
// by the grid and accepts 1 or more.
GridMember wizardGridMember() {
    return {GridForm::C2With24,
            grid::kWizardFirstFactor,
            false,
            grid::kWizardPicture,
            grid::kWizardFreeInput,
            true,
            free_input::kWizardFreeEdit,
            true,
            true};
}
// Like the wizard's grid but with the program's own ids and no back button.
GridMember c2gridvMember() {
    return {GridForm::C2With24,
            grid::kFirstFactor24,
            false,
            grid::kPicture24,
            grid::kFreeInput24,
            false,
            free_input::kFreeEdit,
            true,
            true};
}
// The 36-button grid numbers its buttons 1000 + 10 row + column; its free input is shown without
// an owner and accepts any value above 0.
GridMember c2gridMember() {
    return {GridForm::C2With36,
            grid::kFirstFactor36,
            true,
            grid::kPicture36,
            grid::kFreeInput36,
            false,
            free_input::kFreeEdit36,
            false,
            false};
}
// The 16-button grid counts its buttons from firstButton; its free input is owned by the grid and
// accepts any value above 0.
GridMember c0gridMember() {
    return {GridForm::C0,
            c0_grid::kFirstFactor,
            false,
            c0_grid::kPicture,
            c0_grid::kFreeInput,
            false,
            free_input::kFreeEdit,
            true,
            false};
}

// The base is resolved to a template per language by ResourceNameForLanguage in showFactorGrid.
const char* gridTemplateBase(GridForm form) { return form == GridForm::C0 ? "C0_EINGABE" : "C2_EINGABE"; }

void C2EingabeDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    drawPicture(dialog);
}

// The picture of the grid: the title, the column heads above the buttons and the row heads beside them.
void C2EingabeDlgProc::drawPicture(Dialog& dialog) {
    using namespace platform::canvas;
    // Without the picture's rectangle or canvas, drawing is skipped and the buttons still work.
    auto area = dialog.controlRect(member_.pictureId);
    auto canvas = dialog.controlCanvas(member_.pictureId);
    if (!area || !canvas)
        return;
    Canvas& c = **canvas;
    const PictureLanguage language = pictureLanguage(member_.form, language_);
    const PictureTexts texts =
        member_.form == GridForm::C0 ? c0Texts(language) : c2Texts(language, member_.form == GridForm::C2With36);
    // Coordinates are relative to the picture control, so the fill covers it from its own origin.
    const Rect whole{0, 0, area->width(), area->height()};
    c.fillRect(whole, Brush::solid({255, 255, 255}));
    c.setBkMode(BkMode::Transparent);

    // A button that can't be found gives an empty Rect, so drawing carries on at zero positions
    // instead of stopping.
    auto rectOf = [&](int row, int column) {
        auto r = dialog.controlRect(member_.buttonId(row, column));
        return r ? *r : Rect{};
    };
    const int columns = gridColumns(member_.form);
    const int rows = gridRows(member_.form);
    const Rect first = rectOf(1, 1);
    const Rect last = rectOf(rows, columns);
    // Splits the columns into two groups: three and three for C2, two and two for C0.
    const int half = columns / 2;

    c.setTextColor({0, 0, 128});
    c.selectFont(pictureFont(-40, 700));
    c.textOut(8, 4, member_.form == GridForm::C0 ? "C0" : "C2");

    c.setTextColor({0, 0, 0});
    c.selectFont(pictureFont(-11, 700));
    drawWrapped(c, first.left, 4, last.right - first.left, texts.driverHead, 13, 6);
    c.selectFont(pictureFont(-10, 400));
    // For C2, group 1 runs from rectOf(1, 4).left to rectOf(1, 6).right.
    for (int group = 0; group < 2; ++group) {
        const Rect left = rectOf(1, 1 + group * half);
        const Rect right = rectOf(1, (group + 1) * half);
        drawWrapped(c, left.left, 34, right.right - left.left, texts.columnGroups[group], 12, 5);
    }
    // Placed 48 pixels above the first row of buttons, above the column heads, which sit 26 pixels
    // above it.
    drawWrapped(c, first.left, first.top - 48, last.right - first.left, texts.factorHead, 12, 5);
    c.selectFont(pictureFont(-9, 400));
    for (int column = 1; column <= columns; ++column) {
        const Rect r = rectOf(1, column);
        const Rect next = rectOf(1, std::min(column + 1, columns));
        // A head may reach up to 2 pixels short of the next button; the last column, or one whose
        // neighbour isn't further right, gets its own width plus 8. Buttons at x 200 and 260 give
        // 58.
        const int width = column < columns && next.left > r.left ? next.left - r.left - 2 : r.width() + 8;
        drawWrapped(c, r.left, first.top - 26, width, texts.columnHeads[(column - 1) % half], 11, 5);
    }
    c.selectFont(pictureFont(-11, 700));
    // Goes in the left margin, from x 6 up to 6 pixels short of the first button.
    drawWrapped(c, 6, first.top - 30, first.left - 12, texts.drivenHead, 13, 6);
    c.selectFont(pictureFont(-10, 400));
    c.selectPen(Pen{PenStyle::Solid, 1, {128, 128, 128}});
    // Each row gets a separator 2 pixels above its buttons, drawn across to the right of the last
    // column, with its row head beside it.
    for (int row = 1; row <= rows; ++row) {
        const Rect r = rectOf(row, 1);
        c.moveTo(4, r.top - 2);
        c.lineTo(last.right + 2, r.top - 2);
        drawWrapped(c, 6, r.top, first.left - 12, texts.rowHeads[static_cast<size_t>(row - 1)], 12, 5);
    }
    // The vertical rule stands 4 pixels left of the first column of the second group, running from
    // y 18 to just below the last row.
    const Rect splitLeft = rectOf(1, half + 1);
    c.moveTo(splitLeft.left - 4, 18);
    c.lineTo(splitLeft.left - 4, last.bottom + 2);
}

// Only clicks count; they are tested as factor buttons, then free input, then back, then cancel.
// Writing factor_ writes the caller's variable, since the member is a reference.
void C2EingabeDlgProc::command(Dialog& dialog, int id, platform::ui::Notification code) {
    if (code != platform::ui::Notification::Clicked)
        return;
    if (const std::optional<double> value = member_.buttonFactor(id)) {
        factor_ = *value;
        pageResult_ = 4000;
        dialog.end(1);
        return;
    }
    // The free input writes straight into the same factor. If it can't be shown, or is cancelled,
    // the grid stays open; OK ends the grid with 1.
    if (id == member_.freeButton) {
        const std::string name = ResourceNameForLanguage("FREI_EINGABE", row_, language_);
        FreieEingabeDlgProc procedure(member_, factor_);
        Dialog free(name, &procedure);
        // The grid becomes the owner only when freeOwned is set; otherwise the dialog runs without
        // an owner.
        auto result = free.runModal(member_.freeOwned ? &dialog : nullptr);
        if (!result)
            return;
        if (*result == 1) {
            pageResult_ = 4000;
            dialog.end(1);
        }
        return;
    }
    // Back counts only where the member has one, and it ends with 0 and 4001.
    if (member_.hasBack && id == grid::kBack) {
        pageResult_ = 4001;
        dialog.end(0);
        return;
    }
    // Cancel leaves the factor as it was and ends with 0 and 4003.
    if (id == platform::ui::IDCANCEL) {
        pageResult_ = 4003;
        dialog.end(0);
    }
}

void FreieEingabeDlgProc::init(Dialog& dialog) {
    // Twenty significant digits reproduce the double exactly when read back, so 1.4 shows as
    // 1.3999999999999999112.
    dialog.setText(member_.freeEditId, platform::formatC("%.20g", factor_)).logIfFailed();
    common::CenterOnDesktop(dialog, 0);
}

void FreieEingabeDlgProc::command(Dialog& dialog, int id, platform::ui::Notification code) {
    if (code != platform::ui::Notification::Clicked)
        return;
    if (id == platform::ui::IDOK) {
        auto text = dialog.text(member_.freeEditId);
        std::string entry = text ? *text : std::string();
        // The text is cut to 49 characters, then passed through withDecimalPoint and atofC.
        if (entry.size() > 49)
            entry.resize(49);
        factor_ = platform::atofC(platform::withDecimalPoint(entry));
        // A value that is infinite, NaN or not accepted keeps the dialog open and puts the focus
        // back in the edit; with freeFromOne, for example, 0.8 is refused.
        if (std::isfinite(factor_) && member_.acceptsFreeInput(factor_))
            dialog.end(1);
        else
            dialog.setFocus(member_.freeEditId).logIfFailed();
        return;
    }
    if (id == platform::ui::IDCANCEL)
        dialog.end(0);
}

// The procedure holds a reference to `factor`, so a chosen value is already there on return. A
// grid that can't be shown returns {0, 4003}, the same as a cancel.
GridOutcome showFactorGrid(const GridMember& member, double& factor, const PlainProgramRow& row, int language) {
    C2EingabeDlgProc procedure(member, factor, row, language);
    Dialog grid(ResourceNameForLanguage(gridTemplateBase(member.form), row, language), &procedure);
    auto result = grid.runModal();
    if (!result)
        return {0, 4003};
    return {*result, procedure.pageResult()};
}

} // namespace dialogs::plain
