// The assistant's pages as dialogs.
#include "dialogs/framework/tbassist/pages.h"

#include "common/message_sink.h"
#include "dialog_ids/TB_CENTRE.h"
#include "dialog_ids/TB_FACTOR.h"
#include "dialog_ids/TB_FREE_FACTOR.h"
#include "dialog_ids/TB_POWER.h"
#include "dialog_ids/TB_PROFILE.h"
#include "dialog_ids/TB_SHAFTS.h"
#include "dialogs/plain/common/machine_list.h"
#include "platform/base/numbers.h"
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace tbassist {
namespace {

using platform::formatC;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;
namespace centre = dialog_ids::tb_centre;
namespace factor = dialog_ids::tb_factor;
namespace free_factor = dialog_ids::tb_free_factor;
namespace power = dialog_ids::tb_power;
namespace profiles = dialog_ids::tb_profile; // TB_PROFILE_FR has the same
namespace shaft_ids = dialog_ids::tb_shafts;

// Template numbers of a page by language: German, English, French, Swedish, Spanish.
struct PageTemplates {
    int page;
    std::array<int, 5> byLanguage;
};
// Each page from 2 to 7 appears once. pageTemplate searches this list in order and returns an
// empty name for a page that is not listed.
constexpr PageTemplates kTemplates[] = {
    {2, {106, 107, 108, 131, 138}}, {3, {110, 112, 111, 126, 129}}, {4, {102, 103, 104, 137, 136}},
    {5, {116, 120, 117, 135, 132}}, {6, {113, 115, 114, 130, 125}}, {7, {119, 123, 124, 127, 128}},
};
// Uses the same language order as kTemplates. The free factor input has no page number, so it has
// its own row.
constexpr std::array<int, 5> kFreeFactorTemplates{122, 118, 121, 134, 133};

// Any index outside 0 to 4 falls back to slot 0 (German); for example 7 gives 0, so the five-slot
// arrays are never indexed out of range.
int languageSlot(int sprachIndex) { return sprachIndex >= 0 && sprachIndex <= 4 ? sprachIndex : 0; }

// Unwraps a platform::Result. The ternary builds T from the fallback only when the result holds no
// value.
template <class T, class U>
T valueOr(const platform::Result<T>& result, U&& otherwise) {
    return result ? *result : T(std::forward<U>(otherwise));
}

// A text that cannot be read comes back as an empty string.
std::string textOf(const Dialog& dialog, int id) { return valueOr(dialog.text(id), std::string()); }

// Message boxes offer OK only, and they carry the program title unless another caption is passed.
void error(std::string_view text, const std::string& caption = kProgramTitle) {
    common::messageSink().ask(text, caption, common::MessageButtons::Ok, common::MessageIcon::Error);
}

// Ends the dialog with IDCANCEL for the Cancel id and tells the caller to stop. showPage turns
// that end code into a cancelled run.
bool handleCancel(Dialog& dialog, int id) {
    if (id != IDCANCEL)
        return false;
    dialog.end(IDCANCEL);
    return true;
}

} // namespace

// Returns the template number as decimal text; for example, page 4 with sprachIndex 1 gives "103".
std::string pageTemplate(int page, int sprachIndex) {
    for (const PageTemplates& t : kTemplates)
        if (t.page == page)
            return std::to_string(t.byLanguage[static_cast<size_t>(languageSlot(sprachIndex))]);
    return {};
}

// For example, sprachIndex 3 gives "134".
std::string freeFactorTemplate(int sprachIndex) {
    return std::to_string(kFreeFactorTemplates[static_cast<size_t>(languageSlot(sprachIndex))]);
}

const platform::ui::ProgramDialogs& tbassistDialogs() {
    // A function-local static, so it is loaded once on the first call and shared by every later
    // call.
    static const platform::ui::ProgramDialogs dialogs{"tbassist.dlg"};
    return dialogs;
}

// ---- Page 2: power and machines

void PowerPage::init(Dialog& dialog) {
    (void)dialog.setText(power::kPower, formatC("%.2lf", c_.drive.P));
    (void)dialog.setText(power::kTorque, formatC("%.2lf", c_.drive.M));
    (void)dialog.setCheck(power::kPowerRadio, true);
    (void)dialog.setCheck(power::kTorqueRadio, false);
    (void)dialog.enable(power::kPower, true);
    (void)dialog.enable(power::kTorque, false);
    // The lists follow the form's language: a language without lists of its own gets the English ones, while the
    // page itself is German then.
    const dialogs::plain::MachineListFiles files = dialogs::plain::machineListFiles(c_.languageCode);
    // Each call fills a combo box and its class vector in step, so a list position maps straight
    // to a machine class.
    fillList(dialog, power::kDrivingMachines, files.driving, true);
    fillList(dialog, power::kDrivenMachines, files.driven, false);
}

// Slot 0 is the no-machine entry with class 0, followed by one slot per file entry; two entries
// with codes 5 and 9 give classes {0, 5, 9}.
void PowerPage::fillList(Dialog& dialog, int id, const std::filesystem::path& file, bool driving) {
    std::vector<int>& classes = driving ? drivingClasses_ : drivenClasses_;
    std::error_code ec;
    // A missing file or a failing status check leaves both the list and the class vector empty.
    // accept then maps any selection to the no-machine entry.
    if (!std::filesystem::is_regular_file(file, ec))
        return; // no placeholder either: the list stays empty
    const auto entries = dialogs::plain::readMachineList(file, driving ? dialogs::plain::MachineListKind::Driving
                                                                       : dialogs::plain::MachineListKind::Driven);
    // assign(1, 0) throws away earlier contents, so the vector starts again from the no-machine
    // slot alone.
    classes.assign(1, 0);
    (void)dialog.addString(id, dialogs::plain::kNoMachine);
    for (const dialogs::plain::MachineEntry& entry : entries) {
        (void)dialog.addString(id, entry.name);
        classes.push_back(entry.code);
    }
    (void)dialog.setCurrentSelection(id, 0);
}

// Cancel is handled for any notification; every other control reacts to clicks only.
void PowerPage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    // Enables the edit of the clicked radio, disables the other edit and selects all of its text
    // for overwriting; clicking the torque radio disables power and focuses torque.
    if (id == power::kPowerRadio || id == power::kTorqueRadio) {
        const int on = id == power::kPowerRadio ? power::kPower : power::kTorque;
        (void)dialog.enable(id == power::kPowerRadio ? power::kTorque : power::kPower, false);
        (void)dialog.enable(on, true);
        (void)dialog.setFocus(on);
        (void)dialog.setEditSelection(on, 0, -1);
    } else if (id == kNext) {
        accept(dialog);
    }
}

// Power or torque is validated first, and on failure the page stays open with an error. Only after
// that are both machines read and the loop sent to page 3.
void PowerPage::accept(Dialog& dialog) {
    // If the radio state cannot be read, power is assumed.
    if (!acceptPower(c_.drive, valueOr(dialog.isChecked(power::kPowerRadio), true), textOf(dialog, power::kPower),
                     textOf(dialog, power::kTorque))) {
        error(checkInputMessage(c_.sprachIndex));
        return;
    }
    // Maps a combo selection back through the class vector. No selection, or an index past the
    // vector, gives the no-machine name and class 0.
    auto machine = [&](int id, const std::vector<int>& classes, std::string& name, int& cls) {
        const int selected = valueOr(dialog.currentSelection(id), -1);
        if (selected < 0 || static_cast<size_t>(selected) >= classes.size()) {
            name = dialogs::plain::kNoMachine;
            cls = 0;
            return;
        }
        // If the item text cannot be read, the class is still taken but the name falls back to the
        // no-machine text.
        name = valueOr(dialog.itemText(id, selected), std::string(dialogs::plain::kNoMachine));
        cls = classes[static_cast<size_t>(selected)];
    };
    machine(power::kDrivenMachines, drivenClasses_, c_.drive.arbeiName, c_.drive.arbeiClass);
    machine(power::kDrivingMachines, drivingClasses_, c_.drive.antriName, c_.drive.antriClass);
    c_.nextPage = 3;
    dialog.end(IDOK);
}

// ---- Page 3: profiles

namespace {

// Each family has a tick-all button at `plus` and an untick-all button at plus + 1, covering the
// slots from first to last inclusive.
struct FamilyButtons {
    int plus;
    int first, last; // slots
};
// The slots run from 0 to 29 without gaps, and a slot's box id is kFirstProfileBox + slot.
constexpr FamilyButtons kFamilyButtons[] = {{profiles::kAtAll, 0, 2},        {profiles::kTAll, 3, 6},
                                            {profiles::kZrpAll, 7, 9},       {profiles::kVeltaAll, 10, 14},
                                            {profiles::kVeltaHpAll, 15, 18}, {profiles::kZrAll, 19, 24},
                                            {profiles::kHtdAll, 25, 29}};

} // namespace

// Ticks the box of each slot whose flag is exactly 1. A table entry with box id 0 has no box and
// is skipped.
void ProfilePage::init(Dialog& dialog) {
    const auto& table = profileTable();
    for (size_t slot = 0; slot < table.size(); ++slot)
        if (table[slot].box)
            (void)dialog.setCheck(table[slot].box, c_.drive.riemtFlags[slot] == 1);
    // Without HL, the boxes at slots 34 and 35 are hidden together with their heading and frame.
    if (!c_.drive.showHL) {
        for (int id : {profiles::kFirstProfileBox + 34, profiles::kFirstProfileBox + 35, profiles::kHlHeading,
                       profiles::kHlFrame})
            (void)dialog.show(id, false);
    }
}

void ProfilePage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    // A family button ticks or unticks its whole range and uses up the click.
    for (const FamilyButtons& family : kFamilyButtons) {
        if (id != family.plus && id != family.plus + 1)
            continue;
        for (int slot = family.first; slot <= family.last; ++slot)
            (void)dialog.setCheck(profiles::kFirstProfileBox + slot, id == family.plus);
        return;
    }
    if (id == kBack) {
        c_.nextPage = 2;
        dialog.end(kBack);
        return;
    }
    if (id != kNext)
        return;
    bool any = false;
    const auto& table = profileTable();
    // Rewrites every flag from the boxes, so a slot without a box, or with a box that cannot be
    // read, stores 0.
    for (size_t slot = 0; slot < table.size(); ++slot) {
        const bool ticked = table[slot].box && valueOr(dialog.isChecked(table[slot].box), false);
        c_.drive.riemtFlags[slot] = ticked ? 1 : 0;
        any = any || ticked;
    }
    // When nothing is ticked, the error is shown and BuildSelection still runs on the all-zero
    // flags before the page stays open.
    if (!any)
        error(noProfileMessage(c_.sprachIndex));
    BuildSelection(c_.drive, c_.sprachIndex);
    if (!any)
        return;
    c_.nextPage = 4;
    dialog.end(kNext);
}

// ---- Page 4: speeds, ratio and pulleys

void AssistantSpeedsPage::button(Dialog& dialog, int id) {
    // Back skips validation and only reads the fields back, while Next and Finish validate first.
    // IDOK is Finish and targets page 1, which is kFinish.
    switch (id) {
    case kBack:
        leave(dialog, 3, false);
        return;
    case kNext:
        leave(dialog, 5, true);
        return;
    case IDOK:
        leave(dialog, 1, true);
        return;
    default:
        return;
    }
}

// If the check fails, the page stays open and nothing is stored. Otherwise the target is set, the
// fields are copied, and the end code matches the target: 1 gives IDOK, 3 gives kBack and anything
// else gives kNext.
void AssistantSpeedsPage::leave(Dialog& dialog, int target, bool check) {
    if (check) {
        if (!accept(dialog))
            return;
    } else {
        readBack(dialog);
    }
    c_.nextPage = target;
    store();
    dialog.end(target == 1 ? IDOK : target == 3 ? kBack : kNext);
}

// Copies the speeds page's fields into the drive data; this happens on every way off the page
// except Cancel.
void AssistantSpeedsPage::store() {
    DriveData& drive = c_.drive;
    const SpeedFields& f = fields();
    drive.i = f.i;
    drive.n1 = f.n1;
    drive.n2 = f.n2;
    drive.d1 = f.d1;
    drive.d2 = f.d2;
    drive.mode1 = f.mode1;
    drive.mode2 = f.mode2;
    drive.z1 = f.z1;
    drive.z2 = f.z2;
    drive.iplusOut = f.plus;
    drive.iminOut = f.minus;
}

// ---- Page 5: load factor

namespace {

// The texts of the factor table picture by language.
struct TableTexts {
    const char* title;
    const char* driverHead;
    // Two driving-machine groups, each spanning two hour columns; rows holds the four load classes
    // down the table.
    const char* columnGroups[2];
    const char* hours[2];
    const char* rows[4];
};

// Indexed by languageSlot, so the order must stay German, English, French, Swedish, Spanish. Some
// literals are split after a \x escape because a following hex-digit letter would otherwise be
// read as part of that escape.
const TableTexts kTableTexts[] = {
    {"Grundbelastungsfaktor C0",
     "Antriebsmaschine",
     {"Gleichf\xf6rmiger Lauf: Elektromotor, schnelllaufende Turbine, Mehrzylinder-Kolbenmaschine",
      "Ungleichf\xf6rmiger Lauf: Hydromotor, langsamlaufende Turbine, Kolbenmaschine mit wenigen Zylindern"},
     {"bis 16 h/Tag", "\xfc"
                      "ber 16 h/Tag"},
     {"Leichte Antriebe, sto\xdf"
      "frei: Messger\xe4te, Filmkameras, B\xfcromaschinen, F\xf6rderb\xe4nder f\xfcr leichtes Gut",
      "Mittlere Antriebe, kleine bis mittlere St\xf6\xdf"
      "e: Mischer, K\xfc"
      "chen-, Druck-, Textil-, Verpackungsmaschinen",
      "Schwere Antriebe, mittlere bis schwere St\xf6\xdf"
      "e: Werkzeug-, Holzbearbeitungsmaschinen, Exzenterantriebe",
      "Sehr schwere Antriebe, schwere St\xf6\xdf"
      "e: M\xfchlen, Kalander, Extruder, Hebezeuge, Kolbenpumpen"}},
    {"Basic load factor C0",
     "Driving machine",
     {"Uniform running: electric motor, fast-running turbine, multi-cylinder piston engine",
      "Non-uniform running: hydraulic motor, slow-running turbine, piston engine with few cylinders"},
     {"up to 16 h/day", "over 16 h/day"},
     {"Light drives, shock-free: measuring instruments, film cameras, office machines, light conveyors",
      "Medium drives, small to medium shocks: mixers, kitchen, printing, textile and packaging machines",
      "Heavy drives, medium to heavy shocks: machine tools, woodworking machines, eccentric drives",
      "Very heavy drives, heavy shocks: mills, calenders, extruders, hoists, piston pumps"}},
    {"Facteur de charge de base C0",
     "Machine motrice",
     {"Marche r\xe9guli\xe8re: moteur \xe9lectrique, turbine rapide, moteur \xe0 pistons multicylindre",
      "Marche irr\xe9guli\xe8re: moteur hydraulique, turbine lente, moteur \xe0 pistons peu de cylindres"},
     {"jusqu'\xe0 16 h/jour", "plus de 16 h/jour"},
     {"Entra\xeenements l\xe9gers, sans \xe0-coups: instruments de mesure, machines de bureau, convoyeurs l\xe9gers",
      "Entra\xeenements moyens, \xe0-coups faibles \xe0 moyens: m\xe9langeurs, machines d'imprimerie, textiles",
      "Entra\xeenements lourds, \xe0-coups moyens \xe0 forts: machines-outils, machines \xe0 bois, excentriques",
      "Entra\xeenements tr\xe8s lourds, \xe0-coups forts: broyeurs, calandres, extrudeuses, pompes \xe0 pistons"}},
    {"Grundbelastningsfaktor C0",
     "Drivmaskin",
     {"J\xe4mn g\xe5ng: elmotor, snabbg\xe5"
      "ende turbin, kolvmotor med m\xe5nga cylindrar",
      "Oj\xe4mn g\xe5ng: hydraulmotor, l\xe5ngsamg\xe5"
      "ende turbin, kolvmotor med f\xe5 cylindrar"},
     {"upp till 16 h/dag", "\xf6ver 16 h/dag"},
     {"L\xe4tta drifter, st\xf6tfria: m\xe4tinstrument, kontorsmaskiner, l\xe4tta transport\xf6rer",
      "Medelsvara drifter, sm\xe5 till medelstora st\xf6tar: blandare, tryck- och textilmaskiner",
      "Tunga drifter, medelstora till kraftiga st\xf6tar: verktygsmaskiner, tr\xe4"
      "bearbetningsmaskiner",
      "Mycket tunga drifter, kraftiga st\xf6tar: kvarnar, kalandrar, extruders, kolvpumpar"}},
    {"Factor de carga b\xe1sico C0",
     "M\xe1quina motriz",
     {"Marcha uniforme: motor el\xe9"
      "ctrico, turbina r\xe1pida, motor de pistones de varios cilindros",
      "Marcha no uniforme: motor hidr\xe1ulico, turbina lenta, motor de pistones de pocos cilindros"},
     {"hasta 16 h/d\xed"
      "a",
      "m\xe1s de 16 h/d\xed"
      "a"},
     {"Accionamientos ligeros, sin choques: instrumentos de medida, m\xe1quinas de oficina, transportadores",
      "Accionamientos medios, choques peque\xf1os a medios: mezcladoras, m\xe1quinas de imprenta y textiles",
      "Accionamientos pesados, choques medios a fuertes: m\xe1quinas herramienta, m\xe1quinas para madera",
      "Accionamientos muy pesados, choques fuertes: molinos, calandrias, extrusoras, bombas de pist\xf3n"}},
};

// Arial at the given height and weight. drawTable passes 700 for the headings and 400 for the body
// texts.
platform::canvas::LogFont tableFont(int height, int weight) {
    platform::canvas::LogFont font;
    font.height = height;
    font.weight = weight;
    font.faceName = "Arial";
    return font;
}

// Draws a text broken at blanks into lines that fit the width of `box`, from its top; lines below the box are
// left out. `centred` centres each line.
void drawWrapped(platform::canvas::Canvas& c, const platform::canvas::Rect& box, std::string_view text,
                 bool centred = false) {
    const int lineHeight = c.textMetrics().height;
    int y = box.top;
    std::string line;
    auto flush = [&] {
        // A line is drawn only if it ends at most 2 units below the box. y still advances for
        // lines that are not drawn, so everything after the first overflowing line is dropped.
        if (y + lineHeight <= box.bottom + 2) {
            const int width = c.textExtent(line).cx;
            c.textOut(centred ? box.left + std::max(0, (box.width() - width) / 2) : box.left, y, line);
        }
        y += lineHeight;
        line.clear();
    };
    size_t pos = 0;
    while (pos < text.size()) {
        // Consecutive blanks give empty words, and each empty word adds another blank to the line.
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string word(text.substr(pos, end - pos));
        pos = end + 1;
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The width test applies only when the line already holds words, so a word wider than the
        // box still goes on a line of its own.
        if (!line.empty() && c.textExtent(candidate).cx > box.width()) {
            flush();
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty())
        flush();
}

} // namespace

// Starts from the drive data's c0, so coming back to the page keeps the earlier choice for Next or
// Finish.
void LoadFactorPage::init(Dialog& dialog) {
    factor_ = c_.drive.c0;
    drawTable(dialog);
}

// The table picture: the heads of the driving machines above the buttons and the driven machines' load
// classes beside them, drawn into the area the buttons lie over.
void LoadFactorPage::drawTable(Dialog& dialog) {
    using namespace platform::canvas;
    // If the area or the canvas cannot be obtained, nothing is drawn.
    auto area = dialog.controlRect(factor::kFactorTable);
    auto canvas = dialog.controlCanvas(factor::kFactorTable);
    if (!area || !canvas)
        return;
    Canvas& c = **canvas;
    const TableTexts& texts = kTableTexts[languageSlot(c_.sprachIndex)];
    // Makes a button's rect relative to the table control. A button at left 120 over an area at
    // left 100 gives left 20; a button whose rect cannot be read gives an empty rect.
    auto rectOf = [&](int button) {
        auto r = dialog.controlRect(button);
        return r ? Rect{r->left - area->left, r->top - area->top, r->right - area->left, r->bottom - area->top}
                 : Rect{};
    };
    c.fillRect({0, 0, area->width(), area->height()}, Brush::solid({255, 255, 255}));
    c.setBkMode(BkMode::Transparent);
    // The factor button ids step by 1 across a row and by 4 down a column, and the columns pair up
    // by driving-machine group.
    const Rect first = rectOf(factor::kFirstFactor);
    const Rect last = rectOf(factor::kLastFactor);

    c.setTextColor({0, 0, 128});
    c.selectFont(tableFont(-15, 700));
    // The title fills the corner to the left of the buttons and above the strip 28 units high that
    // holds the group and hour heads.
    drawWrapped(c, {6, 6, first.left - 6, first.top - 28}, texts.title);
    c.setTextColor({0, 0, 0});
    c.selectFont(tableFont(-11, 700));
    drawWrapped(c, {first.left, 4, last.right, 18}, texts.driverHead, true);
    c.selectFont(tableFont(-10, 400));
    for (int group = 0; group < 2; ++group) {
        const Rect left = rectOf(factor::kFirstFactor + 2 * group);
        const Rect right = rectOf(factor::kFirstFactor + 1 + 2 * group);
        // Each group head spans its two columns between y 20 and 28 units above the buttons, and
        // the hour heads fill the last 26 units above each cell.
        drawWrapped(c, {left.left, 20, right.right, first.top - 28}, texts.columnGroups[group], true);
        for (int k = 0; k < 2; ++k) {
            const Rect cell = rectOf(factor::kFirstFactor + 2 * group + k);
            drawWrapped(c, {cell.left - 1, first.top - 26, cell.right + 1, first.top - 1}, texts.hours[k], true);
        }
    }
    c.selectFont(tableFont(-9, 400));
    for (int row = 0; row < 4; ++row) {
        const Rect cell = rectOf(factor::kFirstFactor + 4 * row);
        // Each row's text sits to the left of that row's first button, in the height of that
        // button.
        drawWrapped(c, {4, cell.top + 2, cell.left - 4, cell.bottom - 1}, texts.rows[row]);
    }
    c.selectPen(Pen{PenStyle::Solid, 1, {128, 128, 128}});
    // Five rules: one just above each of the four rows and one along the bottom of the last
    // button.
    for (int row = 0; row <= 4; ++row) {
        const int y = row < 4 ? rectOf(factor::kFirstFactor + 4 * row).top - 1 : last.bottom;
        c.moveTo(2, y);
        c.lineTo(last.right + 1, y);
    }
}

// Stores the chosen factor and ends with IDOK for target 1, otherwise with kNext.
void LoadFactorPage::leave(Dialog& dialog, int target) {
    c_.drive.c0 = factor_;
    c_.nextPage = target;
    dialog.end(target == 1 ? IDOK : kNext);
}

void LoadFactorPage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    // Clicking a table cell takes that cell's factor and goes straight on to page 6, with no Next
    // needed.
    if (id >= factor::kFirstFactor && id <= factor::kLastFactor) {
        factor_ = factorOfButton(id);
        leave(dialog, 6);
        return;
    }
    switch (id) {
    case kNext:
        // Next and Finish do nothing until a factor above 0 has been chosen.
        if (factor_ > 0)
            leave(dialog, 6);
        return;
    case IDOK:
        if (factor_ > 0)
            leave(dialog, 1);
        return;
    case kBack:
        // Back also keeps the current factor, without the positive check.
        c_.drive.c0 = factor_;
        c_.nextPage = 4;
        dialog.end(kBack);
        return;
    case factor::kFreeInput: {
        // The free dialog writes straight into drive.c0, and factor_ follows only when the run
        // returns IDOK; a run that fails counts as Cancel. The page stays open afterwards.
        FreeFactorDialog free(c_.drive.c0, c_.sprachIndex);
        Dialog input(freeFactorTemplate(c_.sprachIndex), &free);
        if (valueOr(input.runModal(&dialog), IDCANCEL) == IDOK)
            factor_ = c_.drive.c0;
        return;
    }
    default:
        return;
    }
}

void FreeFactorDialog::init(Dialog& dialog) { (void)dialog.setText(free_factor::kFactor, formatC("%.2lf", factor_)); }

void FreeFactorDialog::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked || id != IDOK)
        return;
    // Any text that readDecimal turns into 0 is refused and the dialog stays open. A negative
    // value passes here, but it then keeps Next and Finish on page 5 blocked, since they need
    // factor_ > 0.
    const double value = readDecimal(textOf(dialog, free_factor::kFactor));
    if (value == 0) {
        error(checkInputMessage(sprachIndex_));
        return;
    }
    factor_ = value;
    dialog.end(IDOK);
}

// ---- Page 6: centre distance

void CentreDistancePage::init(Dialog& dialog) {
    (void)dialog.setText(centre::kCentreDistance, formatC("%.2lf", c_.drive.a));
    // A positive stored distance stays editable. Otherwise the no-distance box is ticked and
    // toggle masks the field.
    if (c_.drive.a > 0)
        return;
    (void)dialog.setCheck(centre::kNoCentreDistance, true);
    toggle(dialog);
}

// Flips between the masked state (asterisks, disabled) and the editable state, tracked by
// noValueShown_ rather than by reading the box. Unmasking leaves the asterisks selected so that
// typing replaces them.
void CentreDistancePage::toggle(Dialog& dialog) {
    if (noValueShown_) {
        (void)dialog.enable(centre::kCentreDistance, true);
        (void)dialog.setFocus(centre::kCentreDistance);
        (void)dialog.setEditSelection(centre::kCentreDistance, 0, -1);
        noValueShown_ = false;
        return;
    }
    (void)dialog.setText(centre::kCentreDistance, "*****");
    (void)dialog.enable(centre::kCentreDistance, false);
    noValueShown_ = true;
}

// Back skips the check, but the field text is read into a in either case. With the mask shown, the
// asterisks are what readDecimal gets.
void CentreDistancePage::leave(Dialog& dialog, int target, bool check) {
    const std::string text = textOf(dialog, centre::kCentreDistance);
    if (check) {
        if (const auto message = checkCentreDistance(text, valueOr(dialog.isChecked(centre::kNoCentreDistance), false),
                                                     c_.sprachIndex)) {
            error(*message);
            return;
        }
    }
    c_.drive.a = readDecimal(text);
    c_.nextPage = target;
    // Target 1 ends with IDOK, target 5 with kBack and target 7 with kNext.
    dialog.end(target == 1 ? IDOK : target == 5 ? kBack : kNext);
}

void CentreDistancePage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    switch (id) {
    case centre::kNoCentreDistance:
        toggle(dialog);
        return;
    case kNext:
        leave(dialog, 7, true);
        return;
    case IDOK:
        leave(dialog, 1, true);
        return;
    case kBack:
        leave(dialog, 5, false);
        return;
    default:
        return;
    }
}

// ---- Page 7: shaft diameters

namespace {

// The radio of a mode among a shaft's four (no data, exact, minimal, maximal).
int radioOfMode(int first, int mode) {
    // The radios are ordered no data, exact, minimal, maximal, while the modes in that order are
    // 0, 3, 1, 2; mode 1 gives first + 2, and an unknown mode shows no data.
    switch (mode) {
    case 3:
        return first + 1;
    case 1:
        return first + 2;
    case 2:
        return first + 3;
    default:
        return first;
    }
}

} // namespace

void ShaftDiameterPage::init(Dialog& dialog) {
    // Working copies of the modes; they reach the drive data only when leave runs.
    modeW1_ = c_.drive.w1tab;
    modeW2_ = c_.drive.w2tab;
    const struct {
        int edit, first, mode;
        double value;
    } shafts[] = {{shaft_ids::kShaft1, shaft_ids::kShaft1Modes, modeW1_, c_.drive.w1val},
                  {shaft_ids::kShaft2, shaft_ids::kShaft2Modes, modeW2_, c_.drive.w2val}};
    for (const auto& s : shafts) {
        (void)dialog.checkRadio(s.first, s.first + 3, radioOfMode(s.first, s.mode));
        if (s.mode == 0)
            noData(dialog, s.edit);
        else
            (void)dialog.setText(s.edit, formatC("%.2lf", s.value));
    }
}

// Masks and disables the edit and resets that shaft's mode to 0, which leave then stores.
void ShaftDiameterPage::noData(Dialog& dialog, int edit) {
    (void)dialog.setText(edit, "******");
    (void)dialog.enable(edit, false);
    (edit == shaft_ids::kShaft1 ? modeW1_ : modeW2_) = 0;
}

// Unmasks the edit for input and records the chosen mode; the mask text stays selected until it is
// typed over.
void ShaftDiameterPage::given(Dialog& dialog, int edit, int& mode, int newMode) {
    (void)dialog.enable(edit, true);
    (void)dialog.setFocus(edit);
    (void)dialog.setEditSelection(edit, 0, -1);
    mode = newMode;
}

// Back (target 6) skips checkShafts but still stores both texts and modes. The dialog ends with
// IDOK for Finish and with kBack otherwise.
void ShaftDiameterPage::leave(Dialog& dialog, int target, bool check) {
    const std::string text1 = textOf(dialog, shaft_ids::kShaft1);
    const std::string text2 = textOf(dialog, shaft_ids::kShaft2);
    if (check) {
        if (const auto message = checkShafts(modeW1_, text1, modeW2_, text2, c_.sprachIndex)) {
            error(*message);
            return;
        }
    }
    c_.drive.w1val = readDecimal(text1);
    c_.drive.w2val = readDecimal(text2);
    c_.drive.w1tab = modeW1_;
    c_.drive.w2tab = modeW2_;
    c_.nextPage = target;
    dialog.end(target == 1 ? IDOK : kBack);
}

void ShaftDiameterPage::command(Dialog& dialog, int id, Notification code) {
    if (handleCancel(dialog, id) || code != Notification::Clicked)
        return;
    // The inverse of radioOfMode: radio offset k gives mode kModes[k], so the third radio (k 2)
    // gives mode 1.
    static constexpr int kModes[] = {0, 3, 1, 2};
    // The test accepts every id from shaft 1's first radio up to shaft 2's fourth; ids below
    // kShaft2Modes belong to shaft 1.
    if (id >= shaft_ids::kShaft1Modes && id < shaft_ids::kShaft2Modes + 4) {
        const bool driving = id < shaft_ids::kShaft2Modes;
        const int edit = driving ? shaft_ids::kShaft1 : shaft_ids::kShaft2;
        const int k = id - (driving ? shaft_ids::kShaft1Modes : shaft_ids::kShaft2Modes);
        if (k == 0)
            noData(dialog, edit);
        else
            given(dialog, edit, driving ? modeW1_ : modeW2_, kModes[k]);
        return;
    }
    // Page 7 has no Next; only Finish and Back leave it.
    if (id == IDOK)
        leave(dialog, 1, true);
    else if (id == kBack)
        leave(dialog, 6, false);
}

// ---- The page loop's showing of a page

bool showPage(int page, DriveData& drive, int sprachIndex, int& nextPage, int languageCode) {
    // All six page objects are built on each call over one shared context, and procedures[page -
    // 2] picks the one shown.
    PageContext context{drive, sprachIndex, nextPage, languageCode};
    PowerPage power(context);
    ProfilePage profiles(context);
    AssistantSpeedsPage speeds(context);
    LoadFactorPage factor(context);
    CentreDistancePage centre(context);
    ShaftDiameterPage shafts(context);
    platform::ui::DialogProcedure* procedures[] = {&power, &profiles, &speeds, &factor, &centre, &shafts};
    // A page outside 2 to 7 counts as Cancel.
    if (page < 2 || page > 7)
        return true;
    Dialog dialog(pageTemplate(page, sprachIndex), procedures[page - 2]);
    const auto result = dialog.runModal();
    // A dialog that could not run counts as Cancel. Any other end code, kBack and kNext included,
    // returns false and leaves the page's choice in nextPage.
    if (!result)
        return true;
    return *result == IDCANCEL;
}

} // namespace tbassist
