// The variable dialogs through the scripted driver on small forms: defining one after another with the
// refusals, editing a placed computed value into a list, deleting with the references kept.
#include "host/shell/dialogs/variables/variable_dialogs.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/D_DEFINI.h"
#include "dialog_ids/D_LOSCH.h"
#include "dialog_ids/D_S_EDIT.h"
#include "dialog_ids/D_VARPLATZ.h"
#include "dialog_ids/D_VEDIT.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "dialog_ids/D_V_DEBUG.h"
#include "dialog_ids/D_V_UBERSICHT.h"
#include "dialog_ids/V_IZUR.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/model/form_builder.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/variables/object_listing.h"
#include "host/shell/dialogs/variables/placement_dialogs.h"
#include "host/shell/dialogs/variables/variable_delete_dialog.h"
#include "host/shell/dialogs/variables/variable_overview.h"
#include "host/shell/dialogs/variables/variable_status_dialogs.h"
#include "platform/base/numbers.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <cstdlib>

namespace host {
namespace {

namespace define_ids = dialog_ids::d_defini;
namespace delete_ids = dialog_ids::d_losch;
namespace edit_ids = dialog_ids::d_vedit;
namespace list_ids = dialog_ids::v_izur;
using namespace platform::ui;

// Fixture with a form "belt" holding a value Power (P) of 7.5 kW and a computed Torque (M) =
// P*9550. Torque is placed at (40, 80). Both the variable and the shell dialog resources are
// registered, since some tests open dialogs from both sets.
class VariableDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerVariableDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(document.createFormKlassen());
        form.formular({.Titel = "belt"});
        power = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
        torque = form.variable({.Name = "Torque", .Kurz = "M", .Formel = "P*9550"});
        form.place(torque, {.x = 40, .y = 80});
        buildRegionTable();
    }

    // Walks the variables by index and returns the fields of the first one whose short name
    // matches exactly, case included. It gives nullopt when none matches.
    std::optional<VariableEditRecord> fieldsOf(const std::string& kurz) {
        for (int n = 0; n < variableCount(); ++n) {
            auto fields = LoadVariableFields(n);
            if (fields && fields->Kurz == kurz)
                return fields;
        }
        return std::nullopt;
    }
    // Reads variable v into a fresh view. The result of readVariable is not checked, so a failed
    // read gives a default view.
    VariableView view(ObjNr v) {
        VariableView out;
        readVariable(v, out);
        return out;
    }
    static void capture(DialogDriver& d, const char* name) {
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / (std::string(name) + ".png")));
        }
    }

    testing::TestDocument document;
    FormBuilder form;
    FormPages pages;
    // currentPages is built from pages. Members are set up in declaration order, so pages already
    // exists when currentPages is constructed.
    CurrentFormPages currentPages{pages};
    common::testing::RecordingMessages messages;
    // Object numbers of the two variables, filled in by SetUp and used to find their records and
    // placements.
    ObjNr power = 0, torque = 0;
};

TEST_F(VariableDialogTest, DefineOneAfterAnotherWithTheRefusals) {
    ScriptedDriver driver;
    driver.onDialog("D_DEFINI", [&](DialogDriver& d) {
        // A short name taken already, case counts.
        EXPECT_TRUE(d.setText(define_ids::kDefName, "  Speed"));
        // "P" belongs to Power, so OK is refused with "Variable 'P' is already available!".
        EXPECT_TRUE(d.setText(define_ids::kDefKurz, "P"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.setText(define_ids::kDefKurz, "n"));
        EXPECT_TRUE(d.setText(define_ids::kDefEinheit, "1/min"));
        // "12.5x" is no valid limit, which gives "Invalid border value".
        EXPECT_TRUE(d.setText(define_ids::kMinimal, "12.5x"));
        EXPECT_TRUE(d.click(IDOK)); // 225
        // "-p" is accepted as a minimum, since a minus sign and a short name make a valid limit.
        EXPECT_TRUE(d.setText(define_ids::kMinimal, "-p"));
        EXPECT_TRUE(d.setText(define_ids::kMaximal, "3000"));
        capture(d, "D_DEFINI");
        EXPECT_TRUE(d.click(IDOK)); // "Weiter"
        // After OK the fields are cleared for the next variable. The limit choices now hold "-n",
        // the short name just defined.
        EXPECT_EQ(*d.dialog().text(define_ids::kDefName), "");
        EXPECT_GE(*d.dialog().findStringExact(define_ids::kMinimal, "-n"), 1);
        EXPECT_TRUE(d.setText(define_ids::kDefName, "Ratio"));
        // Lowercase "p" is allowed next to Power's "P" because short names are compared with case.
        EXPECT_TRUE(d.setText(define_ids::kDefKurz, "p"));
        EXPECT_TRUE(d.setText(define_ids::kDefFormel, "2.5"));
        EXPECT_TRUE(d.click(IDOK)); // "Weiter"
        EXPECT_TRUE(d.setText(define_ids::kDefName, "Note"));
        // "?" as a formula makes this variable VarTyp 5. kEnd still stores the filled-in input,
        // which is why there are five variables at the end.
        EXPECT_TRUE(d.setText(define_ids::kDefKurz, "T"));
        EXPECT_TRUE(d.setText(define_ids::kDefFormel, "?"));
        EXPECT_TRUE(d.click(define_ids::kEnd));
    });
    VariableChanges changes;
    // 1 is returned because at least one variable was defined, and changes.dialog records the
    // change.
    EXPECT_EQ(defineVariables(nullptr, changes), 1);
    EXPECT_TRUE(changes.dialog);
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"Variable 'P' is already available!", "Invalid border value"}));

    const auto speed = fieldsOf("n");
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->Name, "Speed");
    EXPECT_EQ(speed->Einheit, "1/min");
    EXPECT_EQ(speed->Minimal, "-p");
    // Typ holds the limit kinds. 0x01 is what limitBits gives for "-p" as a minimum, and 0x10
    // comes from the maximum 3000.
    EXPECT_EQ(speed->Typ, 0x01 | 0x10);
    const auto ratio = fieldsOf("p");
    ASSERT_TRUE(ratio);
    // Ratio, with the constant formula 2.5, is VarTyp 3; Note, with "?", is VarTyp 5.
    EXPECT_EQ(view(variableAt(3)).VarTyp, 3);
    EXPECT_EQ(view(variableAt(4)).VarTyp, 5);
    EXPECT_EQ(variableCount(), 5);
}

TEST_F(VariableDialogTest, EndWithoutANameCreatesNothingAndTheFiveHundredthIsTheLast) {
    ScriptedDriver empty;
    empty.onDialog("D_DEFINI", [](DialogDriver& d) { EXPECT_TRUE(d.click(define_ids::kEnd)); });
    VariableChanges changes;
    // Ending with an empty name creates nothing: 0 is returned and changes.dialog stays false.
    EXPECT_EQ(defineVariables(nullptr, changes), 0);
    EXPECT_FALSE(changes.dialog);
    EXPECT_EQ(variableCount(), 2);

    // The form is filled up to kMaxVariables directly through the store, without the dialog.
    for (int k = variableCount(); k < kMaxVariables; ++k)
        InsertVariableObjekt(recordStore(), formTables().Variable, {"v", "V" + std::to_string(k)});
    ScriptedDriver full;
    full.onDialog("D_DEFINI", [](DialogDriver& d) {
        EXPECT_TRUE(d.setText(define_ids::kDefName, "One more"));
        EXPECT_TRUE(d.setText(define_ids::kDefKurz, "X"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // The dialog refuses one more, shows the maximum message and returns 0; the count stays at the
    // maximum.
    EXPECT_EQ(defineVariables(nullptr, changes), 0);
    EXPECT_EQ(messages.errors().back(), "Maximum number of variables is 500");
    EXPECT_EQ(variableCount(), kMaxVariables);
}

TEST_F(VariableDialogTest, EditingAPlacedComputedValueIntoAListReplacesIt) {
    // Index 1 preselects Torque in the V_IZUR list.
    CurrentVariableIndex = 1;
    // The position of Torque's label is read before the edit, so it can be compared with the new
    // placement afterwards.
    Placement before;
    ASSERT_TRUE(
        readPlacement(recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(torque)), before));
    Element label;
    readElement(elementOfRegion(before.TextNr), label);
    ScriptedDriver driver;
    driver.onDialog("V_IZUR", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().currentSelection(list_ids::kList), 1);
        EXPECT_TRUE(d.click(list_ids::kListEdit));
        // After the edit the list shows the new name with the short name M.
        EXPECT_EQ(*d.dialog().itemText(list_ids::kList, 1), "Turning moment (M)");
        EXPECT_TRUE(d.click(list_ids::kListEnd));
    });
    driver.onDialog("D_VEDIT", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(edit_ids::kEditFormel), "P*9550");
        EXPECT_TRUE(d.setText(edit_ids::kEditName, "Turning moment"));
        // "P" is Power's short name and is refused. Keeping Torque's own "M" is then accepted.
        EXPECT_TRUE(d.setText(edit_ids::kEditKurz, "P"));
        EXPECT_TRUE(d.click(IDOK)); // 231
        EXPECT_TRUE(d.setText(edit_ids::kEditKurz, "M"));
        // "&3" makes Torque a list of three, VarTyp 6 with Anzahl 3. Its placement is replaced,
        // but the label stays where it was.
        EXPECT_TRUE(d.setText(edit_ids::kEditFormel, "&3"));
        EXPECT_TRUE(d.click(IDOK));
    });
    VariableChanges changes;
    editVariables(nullptr, changes);
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"Variable 'P' is already available!"});
    const VariableView m = view(torque);
    EXPECT_EQ(m.Formel, "&3");
    EXPECT_EQ(m.VarTyp, 6);
    EXPECT_EQ(m.Anzahl, 3);
    Placement p;
    ASSERT_TRUE(readPlacement(recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(torque)), p));
    Element moved;
    readElement(elementOfRegion(p.TextNr), moved);
    EXPECT_EQ(moved.x1, label.x1);
    EXPECT_EQ(moved.y1, label.y1);
}

TEST_F(VariableDialogTest, ALinkBoxTickedWithoutALinkKeepsTheFormula) {
    // Each of the two link boxes is tried in turn. Ticking it without choosing a link must leave
    // Torque's formula unchanged after OK.
    for (const int box : {edit_ids::kEditTable, edit_ids::kEditFormLink}) {
        SCOPED_TRACE(box);
        CurrentVariableIndex = 1;
        ScriptedDriver driver;
        driver.onDialog("V_IZUR", [](DialogDriver& d) {
            EXPECT_TRUE(d.click(list_ids::kListEdit));
            EXPECT_TRUE(d.click(list_ids::kListEnd));
        });
        driver.onDialog("D_VEDIT", [box](DialogDriver& d) {
            EXPECT_TRUE(d.click(box));
            EXPECT_TRUE(*d.dialog().isChecked(box));
            EXPECT_TRUE(d.click(IDOK));
        });
        VariableChanges changes;
        editVariables(nullptr, changes);
        EXPECT_EQ(view(torque).Formel, "P*9550") << "the torque stays computed";
    }
}

TEST_F(VariableDialogTest, DeletingKeepsAVariableThatAFormulaUses) {
    ScriptedDriver driver;
    driver.onDialog("D_LOSCH", [](DialogDriver& d) {
        // Delete with no entry chosen shows "Variable name must be input!".
        EXPECT_TRUE(d.click(delete_ids::kDelDelete)); // nothing chosen: 232
        // Both entries are chosen, and the name field shows the last one, Torque.
        EXPECT_TRUE(d.select(delete_ids::kDelList, 0));
        EXPECT_TRUE(d.select(delete_ids::kDelList, 1));
        EXPECT_EQ(*d.dialog().text(delete_ids::kDelName), "Torque");
        capture(d, "D_LOSCH");
        // P is checked first, while Torque still uses it, so P is refused with the user named.
        // After the confirmation text, Torque is deleted with its placement, and only Power is
        // left in the list.
        EXPECT_TRUE(d.click(delete_ids::kDelDelete));
        EXPECT_EQ(*d.dialog().count(delete_ids::kDelList), 1);
        EXPECT_EQ(*d.dialog().itemText(delete_ids::kDelList, 0), "Power (P)");
        EXPECT_TRUE(d.click(delete_ids::kDelEnd));
    });
    VariableChanges changes;
    // 0 is returned even though Torque was deleted, yet changes.dialog is set.
    EXPECT_EQ(deleteVariables(nullptr, changes), 0);
    const auto texts = messages.texts();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Variable name must be input!");
    EXPECT_EQ(texts[1], "The variable 'P' cannot be deleted: it is still used by\n  Formula of Torque (M)");
    EXPECT_EQ(texts[2], "Are you sure!");
    EXPECT_EQ(variableCount(), 1);
    EXPECT_EQ(recordStore().objectCount(formTables().Plazierung), 0u);
    EXPECT_TRUE(changes.dialog);
}

TEST_F(VariableDialogTest, StatusEditTurnsAPlacedSingleValueIntoAListOfThree) {
    CurrentVariableIndex = 1;
    Placement before;
    ASSERT_TRUE(
        readPlacement(recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(torque)), before));
    Element label;
    readElement(elementOfRegion(before.TextNr), label);
    ScriptedDriver driver;
    driver.onDialog("D_S_EDIT", [](DialogDriver& d) {
        using namespace dialog_ids::d_s_edit;
        EXPECT_FALSE(*d.dialog().isEnabled(kStatusEditStatus3)); // "Konstante"
        // The count field only appears once the list option is ticked.
        EXPECT_FALSE(*d.dialog().isShown(kStatusEditCount));
        EXPECT_TRUE(d.click(kStatusEditList));
        EXPECT_TRUE(d.click(kStatusEditStatus1)); // "Wert-Eingabe": the formula stays, unused
        // 0 and 101 lie outside 1 to 100 and are refused with the same message each time. 3 is
        // accepted and closes the dialog.
        for (const char* count : {"0", "101", "3"}) {
            EXPECT_TRUE(d.setText(kStatusEditCount, count));
            EXPECT_TRUE(d.click(kStatusEditOk));
        }
    });
    EXPECT_EQ(runStatusEditDialog(nullptr), 1);
    EXPECT_EQ(messages.errors(), std::vector<std::string>(2, "The number of list entries must lie between 1 and 100."));
    const VariableView m = view(torque);
    // The single value becomes a list of three, and Torque ends with three placed fields.
    EXPECT_EQ(m.VarTyp, 0);
    EXPECT_EQ(m.List, 1);
    EXPECT_EQ(m.Anzahl, 3);
    int fields = 0;
    for (ObjNr nr = recordStore().NextObjekt(formTables().Plazierung, 0); nr != 0;
         nr = recordStore().NextObjekt(formTables().Plazierung, nr)) {
        Placement p;
        readPlacement(nr, p);
        if (p.VarObj == torque) {
            ++fields;
            // Only fields with a label, meaning a TextNr of 0 or more, are checked against the old
            // label position.
            if (p.TextNr >= 0) {
                Element moved;
                readElement(elementOfRegion(p.TextNr), moved);
                EXPECT_EQ(moved.x1, label.x1);
                EXPECT_EQ(moved.y1, label.y1);
            }
        }
    }
    EXPECT_EQ(fields, 3);
    EXPECT_EQ(LastListCount, 3);
}

TEST_F(VariableDialogTest, PlacingChoosesTheVariableWithFreshSettings) {
    namespace pc = dialog_ids::d_varplatz;
    // A flag is set before the dialog opens. The dialog shows it unticked and clears it, because
    // placing starts from fresh settings.
    pages.placementFlags.doNotPrint = true;
    PlacementIndex = 7; // beyond the variables: the first
    ASSERT_TRUE(registerEditorDialogs(SUITE_BUILD_DIR)); // PLAZ_OPTION
    ScriptedDriver driver;
    int labelOptionsShown = 0;
    // Counts how often the label layout dialog opens; it is cancelled each time.
    driver.onDialog("PLAZ_OPTION", [&](DialogDriver& d) {
        ++labelOptionsShown;
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    driver.onDialog("D_VARPLATZ", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().currentSelection(pc::kPlaceList), 0);
        EXPECT_TRUE(d.click(pc::kPlaceOptions)); // the label layout of the chosen variable
        EXPECT_FALSE(*d.dialog().isChecked(pc::kNotPrinted));
        EXPECT_FALSE(*d.dialog().isEnabled(pc::kQuickInput)); // no table variable
        // Choosing entry 1 puts Torque's name in the name field.
        EXPECT_TRUE(d.select(pc::kPlaceList, 1));
        EXPECT_EQ(*d.dialog().text(pc::kPlaceName), "Torque");
        EXPECT_TRUE(d.click(pc::kKeepValues));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(runPlaceVariableDialog(nullptr), 1);
    EXPECT_EQ(labelOptionsShown, 1);
    // The chosen variable's index and the ticked keep-values flag are stored when OK is pressed.
    EXPECT_EQ(PlacementIndex, 1);
    EXPECT_FALSE(pages.placementFlags.doNotPrint);
    EXPECT_TRUE(pages.placementFlags.keepValues);
    EXPECT_TRUE(pages.DoppelWerte); // Torque is placed already

    ScriptedDriver options;
    options.onDialog("D_OPTION_VARPLATZ", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(pc::kPlaceName), "Torque");
        EXPECT_TRUE(*d.dialog().isChecked(pc::kKeepValues));
        // The flag changes on the click itself, so it holds even though kPlaceEnd gives 0.
        EXPECT_TRUE(d.click(pc::kNoAutoJump));
        EXPECT_TRUE(d.click(pc::kPlaceEnd));
    });
    EXPECT_EQ(runPlacementOptionsDialog(nullptr, "Torque"), 0);
    EXPECT_TRUE(pages.placementFlags.noAutoJump); // changed at once, Cancel or not
}

TEST_F(VariableDialogTest, LimitTextsGiveTheirKinds) {
    // Each case gives a limit text, the side it is used on, and the bits expected for it; an empty
    // optional means the text is refused. "" and "Keine" give 0. Short names of the form give 0x01
    // or 0x08, numbers give 0x02 or 0x10, and "12.5x" or the unknown "Q" are refused.
    const std::vector<std::string> choices = limitChoices();
    struct Case {
        const char* text;
        LimitSide side;
        std::optional<int> bits;
    };
    const Case cases[] = {
        {"", LimitSide::Minimum, 0},          {"Keine", LimitSide::Maximum, 0}, {"P", LimitSide::Minimum, 0x01},
        {"-p", LimitSide::Minimum, 0x01},     {"M", LimitSide::Maximum, 0x08},  {"12.5", LimitSide::Minimum, 0x02},
        {"-3e2", LimitSide::Maximum, 0x10},   {"12.5x", LimitSide::Minimum, {}}, {"Q", LimitSide::Maximum, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(limitBits(c.text, choices, c.side), c.bits) << c.text;
}

TEST_F(VariableDialogTest, TheOverviewShowsKindListAndWhatTheFormulaDoes) {
    // Four more variables make six lines in all. They add a table link with interpolation, a list
    // of three with a long unit, a table output as a string, and a "?" input.
    form.variable({.Name = "Belt length", .Kurz = "L", .Formel = "#C:\\TAB\\LEN.DTA 3 P 0"});
    form.variable({.Name = "Lengths", .Kurz = "LL", .Einheit = "millimetre", .Formel = "&3", .list = {1, 2, 3}});
    form.variable({.Name = "Type", .Kurz = "TY", .Formel = "#TYPES.DTA -2 Keine 0"});
    form.variable({.Name = "Note", .Kurz = "T", .Formel = "?"});
    const std::vector<std::string> lines = overviewLines();
    ASSERT_EQ(lines.size(), 6u);
    // Name 25, short name 5, unit 7, status 6, list 7, then the formula column from 54 on.
    EXPECT_EQ(lines[0], "Power                         P      kW    E      -   " + std::string(32, ' '));
    EXPECT_EQ(lines[1], "Torque                        M    --      A      -   P*9550                          ");
    EXPECT_EQ(lines[2].substr(41), "  T      -   Dependent on P Option Interpolation (Linear)");
    // The unit is cut to "millim" to fit its column of 7.
    EXPECT_EQ(lines[3].substr(26, 20), "   LL  millim    E  ");
    EXPECT_EQ(lines[3].substr(46, 7), "    J  ");
    EXPECT_EQ(lines[4].substr(54), "Dependent on Keine Output as string");
    EXPECT_EQ(lines[5].substr(54, 15), "Input as string");
    // The heads stand over their columns: the short name's ends with it, status and list over their letters.
    EXPECT_EQ(overviewHeader("Variablenname                      Kurzz.    Einheit Status  Liste  Formel"),
              "Variablenname            Kurzz. Einheit Status  Liste Formel");
    EXPECT_EQ(overviewHeader("Variable_name_that_is_longer_than_its_column Short"),
              "Variable_name_that_is_longer_than_its_column Short")
        << "a head longer than its column pushes the next one on";

    ScriptedDriver driver;
    driver.onDialog("D_V_UBERSICHT", [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().count(dialog_ids::d_v_ubersicht::kOverviewList), 6);
        // In the dialog, the header starts "Kurzz." at column 25, as overviewHeader lays it out.
        EXPECT_EQ(d.dialog().text(dialog_ids::d_v_ubersicht::kOverviewHeader).value().substr(25, 6), "Kurzz.");
        capture(d, "D_V_UBERSICHT");
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(showVariableOverview(nullptr), 1);
}

TEST_F(VariableDialogTest, TheObjectListingShowsTheSectionOfTheDebugLevel) {
    form.helpText("Check the belt tension");
    // This value belongs to object 9999, which is no variable, so the listing names it "VORX".
    const ObjNr orphan = form.value(9999, 1.25, 3);
    // A list of pairs of object and index. Torque comes with index 0 and Power with -1, and they
    // show up in that order in the listing's calculation section.
    const Berechnungsliste calculation{{torque, 0}, {power, -1}};
    const auto lines = [&](int level) { return objectListingLines(level, calculation); };
    // Returns the lines after the first line equal to the heading, or an empty list when the
    // heading is missing.
    const auto after = [](const std::vector<std::string>& all, const std::string& heading) {
        auto at = std::find(all.begin(), all.end(), heading);
        return at == all.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, all.end());
    };
    // The object number is written five wide, the way the placement lines show it.
    const std::string id = [](ObjNr nr) { return platform::formatC("%5ld", static_cast<long>(nr)); }(torque);

    const std::vector<std::string> seven = lines(7);
    ASSERT_GE(seven.size(), 4u);
    // At level 7 the variables come first, numbered and followed by their object numbers, then the
    // "WertK:" section.
    EXPECT_EQ(seven[0].substr(0, 27), platform::formatC("  1.%5ld: Power          P", static_cast<long>(power)));
    EXPECT_NE(seven[1].find(" M         "), std::string::npos);
    EXPECT_NE(seven[1].find("P*9550"), std::string::npos);
    EXPECT_EQ(seven[2], "WertK:");
    // A value whose variable is gone names "VORX".
    const std::vector<std::string> values = after(seven, "WertK:");
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [&](const std::string& line) {
        return line.find(platform::formatC("ObjNr: %5ld VORX  [3]       1.2500", static_cast<long>(orphan))) !=
               std::string::npos;
    }));
    const std::vector<std::string> calc = after(seven, "Berechnen Obj:  Index:  Formel:");
    // Two entries plus the closing "ENDE.". "%-5ld" writes the object number left-aligned in five
    // places.
    ASSERT_EQ(calc.size(), 3u);
    EXPECT_EQ(calc[0], platform::formatC("  1.%-5ld  0     M = P*9550.", static_cast<long>(torque)));
    EXPECT_EQ(calc[1], platform::formatC("  2.%-5ld -1     P = .", static_cast<long>(power)));
    EXPECT_EQ(calc[2], "ENDE.");

    const std::vector<std::string> placements = after(lines(9), "PlazierK:");
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0].substr(23, 5), id) << placements[0];
    // Help texts: ObjNr and size only.
    const std::vector<std::string> help = after(lines(10), "HilfText:");
    ASSERT_EQ(help.size(), 2u);
    unsigned long nr = 0, size = 0;
    char rest = 0;
    // sscanf returns 2 only when nothing follows the two numbers; any trailing character would
    // fill rest and make it 3.
    EXPECT_EQ(std::sscanf(help[0].c_str(), "HilfText-Obj: %lu %lu%c", &nr, &size, &rest), 2) << help[0];
    // "Check the belt tension" has 22 characters, so the stored size must be at least that.
    EXPECT_GE(size, 22u);
    // The placed value's drawing element, then the text attributes.
    const std::vector<std::string> pictures = after(lines(6), "PicK:");
    ASSERT_GE(pictures.size(), 3u);
    EXPECT_NE(pictures[0].find(" Typ:"), std::string::npos) << pictures[0];
    EXPECT_EQ(after(pictures, "TextAttributK:").back(), "ENDE.");
    EXPECT_EQ(after(lines(8), "TextK:").back(), "ENDE.");

    ScriptedDriver driver;
    driver.onDialog("D_V_DEBUG", [&](DialogDriver& d) {
        // The caption follows the boolean argument: true gives "Mehrfach Plazierung", and false
        // gives "keine Mehrfach Plazierung".
        EXPECT_EQ(d.dialog().caption(), "Mehrfach Plazierung");
        // The dialog lists exactly the lines that objectListingLines gives for the same level.
        EXPECT_EQ(*d.dialog().count(dialog_ids::d_v_debug::kObjectList), static_cast<int>(lines(9).size()));
        const std::vector<std::string> nine = lines(9);
        const int heading = static_cast<int>(std::find(nine.begin(), nine.end(), "PlazierK:") - nine.begin());
        EXPECT_EQ(*d.dialog().itemText(dialog_ids::d_v_debug::kObjectList, heading), "PlazierK:");
        capture(d, "D_V_DEBUG");
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(showObjectListing(nullptr, 9, true, calculation), 1);
    driver.onDialog("D_V_DEBUG", [&](DialogDriver& d) {
        EXPECT_EQ(d.dialog().caption(), "keine Mehrfach Plazierung");
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(showObjectListing(nullptr, 0, false, calculation), 1);
}

TEST_F(VariableDialogTest, TheGreekPickerTypesTheLetterAtTheCaretOfTheLastTextField) {
    // The text fields show the symbol face, as under the form window.
    createDialogTextFont();
    const int before = variableCount();
    ScriptedDriver driver;
    driver.onDialog("D_DEFINI", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        // The picker has 52 entries and starts on entry 26.
        EXPECT_EQ(*dialog.count(define_ids::kGreekChoice), 52);
        EXPECT_EQ(*dialog.currentSelection(define_ids::kGreekChoice), 26);
        EXPECT_EQ(*dialog.itemText(define_ids::kGreekChoice, 0), std::string(" \x7F"));
        EXPECT_EQ(*dialog.itemText(define_ids::kGreekChoice, 51), std::string(" \xB8"));
        // The name field has the focus at the start: the preselected letter goes there.
        EXPECT_TRUE(d.click(define_ids::kGreekTake));
        EXPECT_EQ(*dialog.text(define_ids::kDefName), "\x9F");

        EXPECT_TRUE(d.setText(define_ids::kDefName, "Angle "));
        EXPECT_TRUE(*dialog.isEnabled(define_ids::kGreekTake));
        EXPECT_NE(*dialog.text(define_ids::kGreekLabel), " ");
        EXPECT_TRUE(d.select(define_ids::kGreekChoice, 27)); // b + 62
        EXPECT_TRUE(d.click(define_ids::kGreekTake));
        EXPECT_TRUE(d.click(define_ids::kGreekTake)); // the field stays remembered
        // The second take adds the same letter again into the same remembered field.
        EXPECT_EQ(*dialog.text(define_ids::kDefName), "Angle \xA0\xA0");

        // The letter goes where the caret is, not at the end.
        EXPECT_TRUE(d.setText(define_ids::kDefFormel, "2*r"));
        // The caret is placed between "*" and "r", so the letter goes in at position 2.
        EXPECT_TRUE(dialog.setEditSelection(define_ids::kDefFormel, 2, 2));
        EXPECT_TRUE(d.select(define_ids::kGreekChoice, 0)); // A + 62
        EXPECT_TRUE(d.click(define_ids::kGreekTake));
        EXPECT_EQ(*dialog.text(define_ids::kDefFormel), "2*\x7Fr");
        // The name field is untouched because the letter went into the last text field used.
        EXPECT_EQ(*dialog.text(define_ids::kDefName), "Angle \xA0\xA0");

        // Any other command forgets the field.
        EXPECT_TRUE(d.click(define_ids::kHelpInput));
        EXPECT_FALSE(*dialog.isEnabled(define_ids::kGreekTake));
        EXPECT_EQ(*dialog.text(define_ids::kGreekLabel), " ");
        capture(d, "D_DEFINI_greek");
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    VariableChanges changes;
    // Cancel gives 0 and adds no variable; the font is removed again before the checks that
    // follow.
    EXPECT_EQ(defineVariables(nullptr, changes), 0);
    deleteDialogTextFont();
    EXPECT_EQ(variableCount(), before);
    EXPECT_TRUE(messages.errors().empty());
}

} // namespace
} // namespace host
