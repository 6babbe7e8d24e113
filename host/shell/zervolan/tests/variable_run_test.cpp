// ZERVOLAN in master mode: a variable defined through the Variables menu, edited into a list of three, saved,
// and found as it was left when the form is read again.
#include "common/testing/recording_messages.h"
#include "host/draw/form_records.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace host {
namespace {

namespace fs = std::filesystem;

class VariableRun : public testing::HostRunTest {
protected:
    void SetUp() override {
        prepareHost({"variables.dlg"});
        writeForm("VARS.DLP", "Variables", [](FormBuilder& form) {
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            form.place(p, {.x = 40, .y = 60});
        });
    }
};

TEST_F(VariableRun, DefineEditIntoAListSaveAndReopen) {
    const fs::path after = dir / "after.png";
    const std::string script = "window main\n"
                               "menu 32776\n"
                               "menu 40044\n"
                               "menu 32796\n"
                               "menu 57603\n"
                               "capture " +
                               after.string() +
                               "\n"
                               "close\n"
                               "dialog D_DEFINI\n"
                               "text 154 Speed\n"
                               "text 153 n\n"
                               "text 151 1/min\n"
                               "text 152 P*2\n"
                               "click 150\n"
                               "dialog V_IZUR\n"
                               "select 164 1\n"
                               "click 161\n"
                               "click 160\n"
                               "dialog D_VEDIT\n"
                               "text 183 &3\n"
                               "click 1\n"
                               "dialog D_V_UBERSICHT\n"
                               "click 1\n";
    EXPECT_EQ(testing::runZervolan(dir.path(), {"VARS.DLP"}, script, 60000, testing::StartLogin::AsTestMaster), 0);
    const std::string log = read("ui.log");
    EXPECT_EQ(log.find("failure"), std::string::npos) << log;
    ASSERT_TRUE(fs::exists(after));
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
        fs::copy_file(after, fs::path(keep) / "variables-after-edit.png", fs::copy_options::overwrite_existing);

    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    ASSERT_EQ(FormularLaden((dir / "FORMULAR" / "VARS.DLP").string()), 1);
    const ObjNr n = recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(std::string("n")));
    VariableView speed;
    ASSERT_TRUE(readVariable(n, speed));
    EXPECT_EQ(speed.Name, "Speed");
    EXPECT_EQ(speed.Einheit, "1/min");
    EXPECT_EQ(speed.Formel, "&3");
    EXPECT_EQ(speed.VarTyp, 6);
    EXPECT_EQ(speed.Anzahl, 3);
    EXPECT_EQ(speed.List, 1);
    int values = 0;
    for (ObjNr w = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(std::int32_t(n))); w != 0;
         w = recordStore().FindObjekt(formTables().VarWert, w, "VarObj", FieldValue(std::int32_t(n))))
        ++values;
    EXPECT_EQ(values, 3);
}

} // namespace
} // namespace host
