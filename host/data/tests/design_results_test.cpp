// The design a form's commands start, and what is left of a design once its inputs change.
#include "host/data/design_results.h"
#include "host/data/design_status_watch.h"

#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/var_typ.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::ObjNr;

// Each test builds one form of header 104100 whose variables each carry a single value record.
class DesignResults : public ::testing::Test {
protected:
    DesignResults() {
        document.createFormKlassen();
        form.header(104100, "Be 1.0");
    }

    // Creates a numeric variable with the value `wert` and returns its VarWert record, not the
    // variable itself.
    ObjNr number(const char* kurz, double wert) {
        const ObjNr variable = form.variable({.Name = kurz, .Kurz = kurz, .wert = wert});
        return valueOf(variable);
    }
    // Creates a text output variable, writes `shown` into its placement's Inhalt, and sets its
    // value's Status to 2 so a reset can be seen.
    ObjNr text(const char* kurz, const std::string& shown) {
        const ObjNr variable = form.variable({.Name = kurz, .Kurz = kurz, .VarTyp = host::var_typ::kTextOutput});
        document.store.setText(document.tables.Plazierung, form.place(variable, {}).plazierung, "Inhalt", shown);
        const ObjNr value = valueOf(variable);
        document.store.setInt(document.tables.VarWert, value, "Status", 2);
        return value;
    }
    void command(const std::string& inhalt) {
        form.button({.x1 = 10, .y1 = 10, .x2 = 90, .y2 = 30, .command = inhalt});
    }

    ObjNr valueOf(ObjNr variable) {
        return document.store.FindObjekt(document.tables.VarWert, 0, "VarObj", host::FieldValue(variable));
    }
    // Maps a VarWert record back to the variable it belongs to, which is what designInputsChanged
    // takes.
    ObjNr variableOf(ObjNr value) {
        std::int32_t variable = 0;
        document.store.getInt(document.tables.VarWert, value, "VarObj", variable);
        return variable;
    }
    std::pair<double, int> valueAndStatus(ObjNr value) {
        double wert = 0;
        std::int32_t status = 0;
        document.store.getDouble(document.tables.VarWert, value, "Wert", wert);
        document.store.getInt(document.tables.VarWert, value, "Status", status);
        return {wert, status};
    }
    // Reads the Inhalt of the first placement that shows `value`.
    std::string shown(ObjNr value) {
        std::string inhalt;
        document.store.getText(
            document.tables.Plazierung,
            document.store.FindObjekt(document.tables.Plazierung, 0, "WertObj", host::FieldValue(value)), "Inhalt",
            inhalt);
        return inhalt;
    }

    host::FormDocument document;
    host::CurrentFormDocument current{document};
    host::FormBuilder form{document.store, document.tables};
    common::testing::RecordingMessages messages;
};

// A form's engine comes from the program its button starts. A full path, a quoted path with a
// blank and a trailing argument all still name the engine. Any other program gives none, including
// "xvbeltcalc.exe", whose name only contains "vbeltcalc".
TEST_F(DesignResults, TheFormsDesignIsTheOneItsCommandsStart) {
    const struct {
        const char* command;
        const char* engine; // nullptr: none
    } cases[] = {{"vwizard.exe", nullptr},
                 {"vbeltcalc.exe", "vbeltcalc"},
                 {"C:\\KALDOR\\VBTABLE.EXE", "vbeltcalc"},
                 {"timingcalc.exe Update", "timingcalc"},
                 {"\"sub dir/ribbedcalc\"", "ribbedcalc"},
                 {"Lumo.exe", nullptr},
                 {"xvbeltcalc.exe", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case gets a fresh document, made current while the case runs, so formDesignFamily
        // reads only that case's button.
        host::FormDocument fresh;
        fresh.createFormKlassen();
        host::CurrentFormDocument now(fresh);
        host::FormBuilder built(fresh.store, fresh.tables);
        built.header(1, "V1");
        built.text({.Inhalt = "V-belt drive"});
        built.button({.command = c.command});
        const host::DesignFamily* family = host::formDesignFamily();
        if (c.engine == nullptr)
            EXPECT_EQ(family, nullptr);
        else
            ASSERT_NE(family, nullptr) << c.command;
        // The family is read only when an engine is expected and one was found.
        if (c.engine != nullptr && family != nullptr) {
            EXPECT_EQ(family->engine, c.engine);
        }
    }
}

// A changed input leaves no figure of the design: its numbers keep their values without status (a recalculation
// still finds the chosen solution), its texts are blank; the inputs, and the value the change itself set, stay.
TEST_F(DesignResults, ChangedInputsLeaveNoFigureOfTheDesign) {
    // Of the two commands, only vbeltcalc names an engine, and that is enough to give the form a
    // design.
    command("vwizard.exe");
    command("vbeltcalc.exe");
    const ObjNr statu = number("STATU", 1);
    const ObjNr power = number("P", 10);
    const ObjNr dw1 = number("dw1", 63);
    const ObjNr zgew = number("zgew", 2);
    const ObjNr pN = number("PN", 17.24);
    const ObjNr rtext = text("rtext", "- 9 pce(s) narrow V-belts 5V 2360");

    // "P" and "PN" are the inputs named as changed, so they keep status 2. The design's other
    // numbers keep their values with status 0, and the text's status drops to 0.
    host::designInputsChanged({variableOf(power), variableOf(pN)});

    EXPECT_EQ(valueAndStatus(statu).first, 0);
    EXPECT_EQ(valueAndStatus(power), (std::pair{10.0, 2}));
    EXPECT_EQ(valueAndStatus(dw1), (std::pair{63.0, 0}));
    EXPECT_EQ(valueAndStatus(zgew), (std::pair{2.0, 0}));
    EXPECT_EQ(valueAndStatus(pN), (std::pair{17.24, 2}));
    EXPECT_EQ(valueAndStatus(rtext).second, 0);
    // The blanked text is a single space.
    EXPECT_EQ(shown(rtext), " ");
    EXPECT_TRUE(messages.shown.empty());
}

// A form without a design engine's command (the belt-length form) keeps its values: only its status falls.
TEST_F(DesignResults, AFormOfNoDesignEngineKeepsItsValues) {
    command("Lumo.exe");
    const ObjNr statu = number("STATU", 1);
    const ObjNr x = number("x", 12.5);
    const ObjNr rtext = text("rtext", "belt");

    // With no variables named, STATU still falls to 0, while x and the text keep their values.
    host::designInputsChanged();

    EXPECT_EQ(valueAndStatus(statu).first, 0);
    EXPECT_EQ(valueAndStatus(x), (std::pair{12.5, 2}));
    EXPECT_EQ(shown(rtext), "belt");
}

} // namespace
