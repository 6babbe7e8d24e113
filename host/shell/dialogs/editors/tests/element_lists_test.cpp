// The variable colours and the list of linked texts through the scripted driver.
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/model/form_file_header.h"
#include "host/model/form_tables.h"
#include "host/model/parameter_file.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/editors/text_link_list_dialog.h"
#include "host/shell/dialogs/variables/variable_colour_dialog.h"

#include "host/shell/testing/editor_dialog_fixture.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/D_COLOR.h"
#include "dialog_ids/D_TEXT_ATTRIBUT.h"
#include "dialog_ids/TEXT_ATTRIBUT_ANZEIG.h"
#include "platform/base/string_table.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

namespace attribute_ids = dialog_ids::d_text_attribut;
namespace attribute_list_ids = dialog_ids::text_attribut_anzeig;
namespace colour_ids = dialog_ids::d_color;
using namespace platform::ui;

// Adds text elements whose text records are tied to them through a shared region number.
class ElementListsTest : public host::testing::EditorDialogFixture {
protected:
    // A text element of the next region with its text record; its element number.
    ObjNr text(const std::string& inhalt) {
        // The region is the current count of FonElement objects, so each call takes the next free
        // region for both the element and its text record.
        const int region = static_cast<int>(recordStore().objectCount(formTables().FonElement));
        Element e;
        e.Typ = 'T';
        e.RgnNr = region;
        const ObjNr nr = appendElement(e);
        TextRecord t;
        t.Inhalt = inhalt;
        t.RgnNr = region;
        appendText(t);
        return nr;
    }
};

// The procedure gets five colours in the order input, output, constant, table, background;
// colours()[0] is the input colour.
TEST_F(ElementListsTest, ScrollBarsStayInRangeAndAPresetColoursTheBackground) {
    // Red starts at 255, so paging down tests the upper bound.
    parameter().FarbeEingabe = {255, 10, 20};
    VariablenFarbeProc procedure({parameter().FarbeEingabe, parameter().FarbeAusgabe, parameter().FarbeKonstante,
                                  parameter().FarbeTabelle, parameter().FarbeHintergrund});
    ScriptedDriver driver;
    driver.onDialog("D_COLOR", [&procedure](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(*dialog.text(colour_ids::kRedNumber), "255");
        // Paging down at 255 keeps the value at 255, since values stay within 0..255.
        procedure.scroll(dialog, colour_ids::kRed, ScrollAction::PageDown, 0);
        EXPECT_EQ(*dialog.text(colour_ids::kRedNumber), "255") << "paging down at 255 keeps 255";
        // LineUp lowers green from 10 to 9 by one step.
        procedure.scroll(dialog, colour_ids::kGreen, ScrollAction::LineUp, 0);
        EXPECT_EQ(*dialog.text(colour_ids::kGreenNumber), "9");
        // Tracking to 300 is clamped to 255.
        procedure.scroll(dialog, colour_ids::kBlue, ScrollAction::Track, 300);
        EXPECT_EQ(*dialog.scrollPos(colour_ids::kBlue), 255);
        // Slot 5 selects the background colour, and the preset is applied only to it: colours()[4]
        // becomes {0,255,255}, while colours()[0] keeps the scrolled {255,9,255}.
        EXPECT_TRUE(d.click(colour_ids::kSlot5));
        EXPECT_TRUE(d.click(colour_ids::kPreset11));
        EXPECT_EQ(*dialog.text(colour_ids::kGreenNumber), "255");
        keepCapture(d, "D_COLOR.png");
        EXPECT_TRUE(d.click(IDOK));
    });
    // The dialog is run directly with the procedure, and OK ends it with 1.
    Dialog dialog("D_COLOR", &procedure);
    EXPECT_EQ(*dialog.runModal(nullptr), 1);
    EXPECT_EQ(procedure.colours()[0], (Colour{255, 9, 255}));
    EXPECT_EQ(procedure.colours()[4], (Colour{0, 255, 255}));
}

TEST_F(ElementListsTest, OkGivesTheColoursToTheSettingsAndTheFormHeader) {
    ScriptedDriver driver;
    driver.onDialog("D_COLOR", [](DialogDriver& d) {
        // Slot 2 is the output colour; preset 5 makes it {255,0,0}.
        EXPECT_TRUE(d.click(colour_ids::kSlot2));
        EXPECT_TRUE(d.click(colour_ids::kPreset5));
        EXPECT_TRUE(d.click(IDOK));
    });
    ASSERT_EQ(chooseVariableColours(nullptr), 1);
    EXPECT_EQ(parameter().FarbeAusgabe, (Colour{255, 0, 0}));
    Parameter fromHeader;
    // The colours are also written into the form header, so reading them back into a fresh
    // Parameter gives the same output colour.
    readHeaderColours(formHeaderValues().FormularKopf, fromHeader);
    EXPECT_EQ(fromHeader.FarbeAusgabe, (Colour{255, 0, 0}));

    ScriptedDriver cancelling;
    cancelling.onDialog("D_COLOR", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(colour_ids::kPreset4));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    // Cancel returns 0 and applies nothing: the input colour keeps its default Parameter value.
    EXPECT_EQ(chooseVariableColours(nullptr), 0);
    EXPECT_EQ(parameter().FarbeEingabe, Parameter{}.FarbeEingabe);
}

TEST_F(ElementListsTest, LinkedPairsAreEditedAndDeletedUntilTheListCloses) {
    const ObjNr left = text("Left");
    const ObjNr right = text("Right");
    const KlasseHandle table = formTables().TextAttribut;
    // A pair's fields are the left element, the right element, X 1, Y 2 and 0; the second pair
    // points at element 99999, which does not exist.
    recordStore().InsertObjekt(table,
                               {FieldValue(std::int32_t(left)), FieldValue(std::int32_t(right)),
                                FieldValue(std::int32_t(1)), FieldValue(std::int32_t(2)), FieldValue(std::int32_t(0))});
    recordStore().InsertObjekt(table,
                               {FieldValue(std::int32_t(right)), FieldValue(std::int32_t(99999)),
                                FieldValue(std::int32_t(0)), FieldValue(std::int32_t(0)), FieldValue(std::int32_t(0))});
    bool changed = false;
    ScriptedDriver driver;
    driver.onDialog("TEXT_ATTRIBUT_ANZEIG", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        ASSERT_EQ(*dialog.count(attribute_list_ids::kAttributeList), 2);
        const std::string first = *dialog.itemText(attribute_list_ids::kAttributeList, 0);
        EXPECT_EQ(first.substr(0, 4), "Left");
        EXPECT_NE(first.find(" Right X:1 Y:2 "), std::string::npos) << first;
        // A pair whose element is missing is listed as "Unknown obj" rather than being dropped.
        EXPECT_NE(dialog.itemText(attribute_list_ids::kAttributeList, 1)->find("Unknown obj"), std::string::npos);
        EXPECT_TRUE(d.click(attribute_list_ids::kAttributeEdit));
        EXPECT_NE(dialog.itemText(attribute_list_ids::kAttributeList, 0)->find("X:-4 Y:9"), std::string::npos);
        EXPECT_TRUE(d.select(attribute_list_ids::kAttributeList, 1));
        EXPECT_TRUE(d.click(attribute_list_ids::kAttributeDelete));
        EXPECT_EQ(*dialog.currentSelection(attribute_list_ids::kAttributeList), 0);
        EXPECT_TRUE(d.click(attribute_list_ids::kAttributeDelete));
    });
    driver.onDialog("D_TEXT_ATTRIBUT", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(attribute_ids::kX), "1");
        EXPECT_TRUE(d.setText(attribute_ids::kX, "-4"));
        EXPECT_TRUE(d.setText(attribute_ids::kY, "9"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // Deleting the last pair closes the list with 1 and sets `changed`.
    EXPECT_EQ(runTextLinkListDialog(nullptr, changed), 1) << "the last pair deleted closes the list";
    EXPECT_TRUE(changed);
    // NextObjekt returning 0 from the start shows the TextAttribut table is empty.
    EXPECT_EQ(recordStore().NextObjekt(table, 0), 0);
    // Each of the two deletions asked for a confirmation.
    EXPECT_EQ(messages.boxes(), (std::vector<std::string>{"Are you sure!", "Are you sure!"}));
}

} // namespace
} // namespace host
