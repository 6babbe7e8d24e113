// The variable-to-program links through the scripted driver: a new link and its refusals, editing, deleting.
#include "host/shell/dialogs/variables/variable_program_links.h"

#include "dialog_ids/DLG_VAR_DLL_VERKNUPFEN.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/shell/program/host_program.h"
#include "host/shell/testing/call_dialog_fixture.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/list_items.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using platform::ui::testing::listItems;

using namespace dialog_ids::dlg_var_dll_verknupfen;
using namespace platform::ui;


// Fixture for the link dialog. It gives the program directory two empty files, calc.exe and
// notes.txt, of which the dialog is expected to offer only calc.exe. It also builds one form with
// the variables a (value 1), b (value 2) and sum, which has the formula a+b.
class VariableProgramLinksTest : public testing::CallDialogTest {
protected:
    void SetUp() override {
        CallDialogTest::SetUp();
        // A fatal failure in the base setup would leave no usable document, so the form is not
        // built on top of it.
        if (HasFatalFailure())
            return;
        FormDocument& document = program.document.document();
        document.createFormKlassen();
        // The program list is read from this directory, so the test controls exactly which files
        // it can offer.
        document.settings.ProgrammVerzeichnis = dir.path().string();
        dir.write("calc.exe", "");
        dir.write("notes.txt", "");
        FormBuilder form(document.store, document.tables);
        form.header(1, "V1");
        form.variable({.Name = "a", .Kurz = "a", .wert = 1});
        form.variable({.Name = "b", .Kurz = "b", .wert = 2});
        // sum carries a formula, and the test expects only a and b in the variable list.
        form.variable({.Name = "sum", .Kurz = "sum", .Formel = "a+b"});
    }
    // Counts the stored variable-to-program link records; the test expects none once its one link
    // has been deleted.
    std::size_t links() { return currentFormDocument().store.objectCount(currentFormDocument().tables.VarUndDll); }
    std::string linkField(const char* name) {
        // Takes the first link record found from object 0 on, so the field read only identifies a
        // link while exactly one exists.
        const ObjNr link = currentFormDocument().store.NextObjekt(currentFormDocument().tables.VarUndDll, 0);
        std::string value;
        currentFormDocument().store.getText(currentFormDocument().tables.VarUndDll, link, name, value);
        return value;
    }

    HostProgram program;
    // Declared after program, so the program's document already exists when this member is
    // initialised from it.
    CurrentFormDocument current{program.document.document()};
};

TEST_F(VariableProgramLinksTest, NewLinksAreCheckedEditedAndDeleted) {
    ScriptedDriver driver;
    driver.onDialog("DLG_VAR_DLL_VERKNUPFEN", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(listItems(dialog, kLinkVariable), (std::vector<std::string>{"a", "b"})) << "outputs are not offered";
        EXPECT_EQ(listItems(dialog, kLinkProgram), std::vector<std::string>{"calc.exe"});
        EXPECT_TRUE(*dialog.isChecked(kLinkNew));
        // No variable, then a missing program, then a good link.
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.select(kLinkVariable, 0));
        // A name that is not in the program directory gives "File cannot be loaded!" on the next
        // OK.
        EXPECT_TRUE(d.setText(kLinkProgram, "gone.exe"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.select(kLinkProgram, 0));
        EXPECT_TRUE(d.setText(kLinkParameter, "-x 1"));
        // A screenshot is only written when SUITE_CAPTURE_DIR is set; otherwise the step is
        // skipped.
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "DLG_VAR_DLL_VERKNUPFEN.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
        // After a stored link the parameter field is emptied, ready for the next link.
        EXPECT_EQ(*dialog.text(kLinkParameter), "");
        // A second link of the same variable is refused.
        EXPECT_TRUE(d.select(kLinkVariable, 0));
        EXPECT_TRUE(d.select(kLinkProgram, 0));
        EXPECT_TRUE(d.click(IDOK));
        // Edit shows the link and changes its parameter.
        EXPECT_TRUE(d.click(kLinkEdit));
        // In edit mode the variable list shrinks to the variables that have a link, here only a.
        EXPECT_EQ(listItems(dialog, kLinkVariable), std::vector<std::string>{"a"});
        EXPECT_TRUE(d.select(kLinkVariable, 0));
        EXPECT_EQ(*dialog.text(kLinkParameter), "-x 1");
        EXPECT_TRUE(d.setText(kLinkParameter, "-y"));
        EXPECT_TRUE(d.click(IDOK));
        // The edited parameter is checked in the record store right after OK, not only in the
        // dialog.
        EXPECT_EQ(linkField("Param"), "-y");
        // Delete after the question.
        EXPECT_TRUE(d.click(kLinkDelete));
        EXPECT_TRUE(d.select(kLinkVariable, 0));
        EXPECT_TRUE(d.click(IDOK));
        // The recorded "Are you sure!" and the empty list show that the question was answered with
        // OK and the link removed.
        EXPECT_TRUE(listItems(dialog, kLinkVariable).empty());
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    // Cancel closes the dialog, yet after the changes above the call is expected to return 1.
    EXPECT_EQ(runVariableProgramLinkDialog(nullptr, program.document), 1);
    // The four messages in the order the steps above produce them: missing variable, missing
    // program, duplicate link, delete question.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Input is not complete!", "File cannot be loaded!",
                                                          "Variable is already linked", "Are you sure!"}));
    EXPECT_EQ(links(), 0u);
    EXPECT_EQ(program.document.WerteGeaendert, 1);
}

} // namespace
} // namespace host
