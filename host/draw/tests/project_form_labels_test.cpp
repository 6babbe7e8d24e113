// The suite's project forms in each of their languages: every label, measured in its own font, ends inside its
// label column, so that it never runs into the value beside it; every button caption fits inside its frame.
#include "host/draw/form_records.h"
#include "host/draw/text_objects.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/model/form_languages.h"
#include "host/model/form_tables.h"
#include "host/model/language_files.h"
#include "host/model/record_store.h"
#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {
namespace {

const struct {
    int sprachNummer;
    const char* name;
} kLanguages[] = {{30, "English"}, {40, "German"}, {36, "French"}, {109, "Spanish"}, {112, "Swedish"}};

const std::filesystem::path kForms = std::filesystem::path(SUITE_BUILD_DIR) / "FORMULAR";

// Runs `check` on each of `forms` in each of its languages, with the form loaded and the language applied.
void forEachFormInEachLanguage(
    const std::function<void(RecordStore&, int sprachNummer)>& check,
    std::initializer_list<const char*> forms = {"us_keil2.dlp", "Lumzahn.dlp", "Luripp2.dlp", "Crestil.dlp"}) {
    for (const char* name : forms) {
        SCOPED_TRACE(name);
        FormDocument document;
        document.createFormKlassen();
        CurrentFormDocument current(document);
        ASSERT_EQ(FormularLaden((kForms / name).string()), 1);
        RecordStore& store = recordStore();
        const ObjNr formular = store.NextObjekt(formTables().Formular, 0);
        for (const auto& language : kLanguages) {
            SCOPED_TRACE(language.name);
            ASSERT_EQ(SprachTexteLaden(kForms / languageFileName(name, language.sprachNummer), formular), 1);
            check(store, language.sprachNummer);
        }
    }
}

// The form's placements, in the order of their table.
std::vector<Placement> placements(RecordStore& store) {
    std::vector<Placement> all;
    for (ObjNr p = store.NextObjekt(formTables().Plazierung, 0); p != 0;
         p = store.NextObjekt(formTables().Plazierung, p)) {
        Placement placement;
        EXPECT_TRUE(readPlacement(p, placement));
        all.push_back(placement);
    }
    return all;
}

TEST(ProjectFormLabels, EveryLabelEndsInsideItsColumnInEveryLanguage) {
    forEachFormInEachLanguage([](RecordStore& store, int) {
        int labels = 0;
        for (const Placement& placement : placements(store)) {
            TextRecord label;
            Element column;
            ASSERT_TRUE(readText(placement.TextObj, label));
            // A label made from the variable's name is made again from its translated name in each language.
            VariableView variable;
            if (placement.TextNr >= 0 && readVariable(placement.VarObj, variable))
                label.Inhalt = LabelText(variable.Name, variable.Kurz, variable.Anzeig, false);
            if (label.Inhalt.find_first_not_of(' ') == std::string::npos)
                continue;
            ASSERT_TRUE(readElement(elementOfRegion(label.RgnNr), column)) << label.Inhalt;
            platform::canvas::RecordingCanvas canvas;
            canvas.selectFont(correctedFont(label.font));
            const int right = column.x1 + canvas.tabbedTextExtent(label.Inhalt, tabStops(8)).cx;
            EXPECT_LE(right, column.x2) << "\"" << label.Inhalt << "\" at " << column.x1 << "," << column.y1;
            ++labels;
        }
        EXPECT_GT(labels, 0);
    });
}

// A caption is drawn centred and clipped to its button; the frame takes 3 units on each side.
TEST(ProjectFormLabels, EveryButtonCaptionFitsItsButtonInEveryLanguage) {
    forEachFormInEachLanguage([](RecordStore& store, int) {
        for (ObjNr e = store.NextObjekt(formTables().FonElement, 0); e != 0;
             e = store.NextObjekt(formTables().FonElement, e)) {
            Element button;
            ASSERT_TRUE(readElement(e, button));
            if (std::string_view("HSUas").find(button.Typ) == std::string_view::npos)
                continue;
            TextRecord text;
            ASSERT_TRUE(readText(textOfRegion(button.RgnNr), text));
            const std::string& caption = text.font.faceName;
            platform::canvas::RecordingCanvas canvas;
            canvas.selectFont({.height = -12, .weight = 700, .faceName = "Arial"});
            EXPECT_LE(canvas.textExtent(caption).cx, button.x2 - button.x1 - 6)
                << "\"" << caption << "\" at " << button.x1 << "," << button.y1;
        }
    });
}

// The V-belt form's einhe is the unit of its lengths only, while power and torque stay in hp and lbf ft: its label
// names lengths in every language, so that "mm" never stands as the unit of the whole sheet beside a power in hp.
TEST(ProjectFormLabels, TheVBeltFormsUnitIsLabelledAsTheUnitOfItsLengths) {
    const std::map<int, std::string> expected = {{30, "Lengths in:"},
                                                 {40, "L\xE4ngen in:"},
                                                 {36, "Longueurs en :"},
                                                 {109, "Longitudes en:"},
                                                 {112, "L\xE4ngder i:"}};
    forEachFormInEachLanguage(
        [&](RecordStore& store, int sprachNummer) {
            int found = 0;
            for (const Placement& placement : placements(store)) {
                VariableView variable;
                TextRecord label;
                if (!readVariable(placement.VarObj, variable) || variable.Kurz != "einhe")
                    continue;
                ASSERT_TRUE(readText(placement.TextObj, label));
                EXPECT_EQ(label.Inhalt, expected.at(sprachNummer));
                ++found;
            }
            EXPECT_EQ(found, 1);
        },
        {"us_keil2.dlp"});
}

} // namespace
} // namespace host
