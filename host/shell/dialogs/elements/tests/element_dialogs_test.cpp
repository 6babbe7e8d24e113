// The alignment tools' parameter dialogs and the label layout dialog through the scripted driver.
#include "host/draw/alignment_tools.h"
#include "host/draw/form_pages.h"
#include "host/model/form_tables.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/editors/alignment_dialogs.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/variables/placement_options_dialog.h"

#include "host/shell/testing/editor_dialog_fixture.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/DLG_ZENTRIEREN_MODE.h"
#include "dialog_ids/D_TEXT_ATTRIBUT.h"
#include "dialog_ids/D_ZEILE_ABSTAND_EINGABE.h"
#include "dialog_ids/PLAZ_OPTION.h"
#include "platform/base/string_table.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

namespace attribute_ids = dialog_ids::d_text_attribut;
namespace centring_ids = dialog_ids::dlg_zentrieren_mode;
namespace label_ids = dialog_ids::plaz_option;
namespace spacing_ids = dialog_ids::d_zeile_abstand_eingabe;
using namespace platform::ui;

class ElementDialogsTest : public host::testing::EditorDialogFixture {
protected:
    // The alignment settings are reset before and after each test, so one test's stored values
    // never reach another.
    void SetUp() override {
        EditorDialogFixture::SetUp();
        alignmentSettings() = {};
    }
    void TearDown() override {
        alignmentSettings() = {};
        EditorDialogFixture::TearDown();
    }

    // Adds a variable named "Name " + `kurz` with the short name `kurz` and gives it the display
    // value `anzeig`.
    ObjNr variable(const std::string& kurz, int anzeig) {
        const ObjNr nr = InsertVariableObjekt(recordStore(), formTables().Variable, {"Name " + kurz, kurz, "", ""});
        recordStore().setInt(formTables().Variable, nr, "Anzeig", anzeig);
        return nr;
    }
    int anzeig(ObjNr variable) {
        std::int32_t value = -1;
        recordStore().getInt(formTables().Variable, variable, "Anzeig", value);
        return value;
    }
};

TEST_F(ElementDialogsTest, TheLabelLayoutIsStoredAndBecomesTheDefaultOfUnplacedVariables) {
    struct Case {
        std::vector<int> boxes; // checked
        int stored;             // -1: refused with 216
    };
    using namespace label_ids;
    // Each case gives the boxes checked before OK and the value the test expects to be stored.
    // Name with brackets, and no box at all, are refused; the short name alone gives 6, all four
    // boxes give 0, and short name with colons gives 8.
    const Case cases[] = {{{kName, kBrackets}, -1},
                          {{}, -1},
                          {{kKurz}, 6},
                          {{kName, kKurz, kColons, kBrackets}, 0},
                          {{kKurz, kColons}, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        messages.clear();
        // Each case starts with three fresh variables. Only "P" has a placement record, so it must
        // keep its value while the unplaced "U" takes the new default.
        const ObjNr current = variable("V", 5);
        const ObjNr placed = variable("P", 3);
        const ObjNr unplaced = variable("U", 3);
        recordStore().InsertObjekt(formTables().Plazierung, {0, placed, std::string(), 0, 0, 0, 0});
        ScriptedDriver driver;
        driver.onDialog("PLAZ_OPTION", [&c](DialogDriver& d) {
            // The current variable's value 5 must open with only the name box checked.
            EXPECT_TRUE(*d.dialog().isChecked(label_ids::kName)) << "5 shows the name alone";
            EXPECT_FALSE(*d.dialog().isChecked(label_ids::kKurz));
            for (int id : {label_ids::kName, label_ids::kKurz, label_ids::kColons, label_ids::kBrackets})
                EXPECT_TRUE(d.check(id, std::find(c.boxes.begin(), c.boxes.end(), id) != c.boxes.end()));
            EXPECT_TRUE(d.click(IDOK));
            // After a refused combination the dialog stays open, so Cancel closes it and the run
            // returns 0.
            if (d.dialog().isOpen()) {
                EXPECT_TRUE(d.click(IDCANCEL));
            }
        });
        EXPECT_EQ(runLabelLayoutDialog(nullptr, current), c.stored < 0 ? 0 : 1);
        if (c.stored < 0) {
            EXPECT_EQ(messages.errors(), std::vector<std::string>{"Invalid combination!"});
            EXPECT_EQ(anzeig(current), 5);
            EXPECT_EQ(anzeig(unplaced), 3);
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(anzeig(current), c.stored);
            EXPECT_EQ(anzeig(unplaced), c.stored);
            EXPECT_EQ(anzeig(placed), 3);
        }
        // Both tables are emptied so the next case starts without this case's variables and
        // placements.
        recordStore().ClearKlasse(formTables().Variable);
        recordStore().ClearKlasse(formTables().Plazierung);
    }
}

// A distance beyond the pages' range (element_bounds.h) is refused as a negative one is.
TEST_F(ElementDialogsTest, TheRowDistanceRefusesEmptyNegativeAndTooLargeValues) {
    ScriptedDriver driver;
    driver.onDialog("D_ZEILE_ABSTAND_EINGABE", [](DialogDriver& d) {
        // The dialog opens with the stored row distance, 5.
        EXPECT_EQ(*d.dialog().text(spacing_ids::kSpacing), "5");
        // An empty field gives the message "Input is not complete!". The values −3 and 25201 are
        // refused with beeps instead of messages, which is why there are exactly two beeps and one
        // message.
        EXPECT_TRUE(d.setText(spacing_ids::kSpacing, ""));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.setText(spacing_ids::kSpacing, "-3"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.setText(spacing_ids::kSpacing, "25201"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen());
        EXPECT_TRUE(d.setText(spacing_ids::kSpacing, "12"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(enterRowDistance(nullptr), 1);
    EXPECT_EQ(driver.beeps(), 2);
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"Input is not complete!"});
    EXPECT_EQ(alignmentSettings().zeilenAbstand, 12);
}

TEST_F(ElementDialogsTest, BothNeedsAPositiveColumnDistance) {
    ScriptedDriver driver;
    driver.onDialog("DLG_ZENTRIEREN_MODE", [](DialogDriver& d) {
        // The units option starts checked, and the spacing field stays disabled until "both" is
        // chosen.
        EXPECT_TRUE(*d.dialog().isChecked(centring_ids::kUnits));
        EXPECT_FALSE(*d.dialog().isEnabled(centring_ids::kSpacing));
        EXPECT_TRUE(d.check(centring_ids::kBoth, true));
        EXPECT_TRUE(*d.dialog().isEnabled(centring_ids::kSpacing));
        // A spacing of 0 is refused with an "Invalid value" box and the focus goes back to the
        // spacing field; 4 is then accepted.
        EXPECT_TRUE(d.setText(centring_ids::kSpacing, "0"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_EQ(d.dialog().focusedControl(), centring_ids::kSpacing);
        EXPECT_TRUE(d.setText(centring_ids::kSpacing, "4"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(chooseCentringMode(nullptr), 1);
    EXPECT_EQ(messages.boxes(), std::vector<std::string>{"Invalid value"});
    // The test expects both the mode and the column distance to be stored as 4.
    EXPECT_EQ(alignmentSettings().zentrierModus, 4);
    EXPECT_EQ(alignmentSettings().columnDistance, 4);
}

TEST_F(ElementDialogsTest, LinkValuesMustBeWholeNumbers) {
    int x = 1;
    int y = 2;
    ScriptedDriver driver;
    driver.onDialog("D_TEXT_ATTRIBUT", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(attribute_ids::kX), "1");
        // "1.5" is refused with one beep and the focus on Y; −2 is then accepted for X, so
        // negative whole numbers pass.
        EXPECT_TRUE(d.setText(attribute_ids::kY, "1.5"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_EQ(d.dialog().focusedControl(), attribute_ids::kY);
        EXPECT_TRUE(d.setText(attribute_ids::kX, "-2"));
        EXPECT_TRUE(d.setText(attribute_ids::kY, "7"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // The two values are changed through the references only after OK, so the caller's `x` and `y`
    // end as −2 and 7.
    EXPECT_EQ(enterTextLinkPosition(nullptr, x, y), 1);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, 7);
}

} // namespace
} // namespace host
