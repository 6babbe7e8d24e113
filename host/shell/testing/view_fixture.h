// A started host program with a small form loaded, for the form view's tests: the form's variables are found by
// short name, and value dialogs are answered by a fake.
#pragma once

#include "common/testing/recording_messages.h"
#include "host/draw/form_records.h"
#include "host/draw/input_order.h"
#include "host/draw/page_painter.h"
#include "host/model/form_builder.h"
#include "host/shell/program/host_program.h"
#include "host/shell/dialogs/values/value_entry.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace host::testing {

// Answers each dialog with the next queued function (which may change the exchange) and records the calls.
class FakeValueDialogs final : public ValueDialogs {
public:
    using Answer = std::function<int(EingabeAustausch&)>;
    // Returns the fake itself, so answers can be chained: then(a).then(b) answers the first dialog
    // with a and the second with b.
    FakeValueDialogs& then(Answer answer) {
        answers.push_back(std::move(answer));
        return *this;
    }
    // All four dialog kinds go through answer(), which logs the kind's name in shown.
    int numeric(EingabeAustausch& e) override { return answer("numeric", e); }
    int listFill(EingabeAustausch& e) override { return answer("listFill", e); }
    int listChoice(EingabeAustausch& e) override { return answer("listChoice", e); }
    int text(EingabeAustausch& e) override { return answer("text", e); }

    std::deque<Answer> answers;
    std::vector<std::string> shown;
    std::vector<EingabeAustausch> seen;

private:
    int answer(const char* kind, EingabeAustausch& e) {
        shown.push_back(kind);
        // The exchange is copied before the answer runs, so seen holds each exchange as the dialog
        // received it, not as the answer leaves it.
        seen.push_back(e);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected value dialog " << kind;
            // With no answer queued the test fails and the dialog returns 0.
            return 0;
        }
        Answer next = std::move(answers.front());
        answers.pop_front();
        return next(e);
    }
};

// Extra things a form of a test may carry.
struct FormExtras {
    // Passed on as the form's Grosse; the default gives the ordinary DIN-A4 page.
    std::string grosse = "DIN-A4";
    // Called after the five standard variables are placed and before the form is saved, so it can
    // add records to the same builder.
    std::function<void(FormBuilder&)> more;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        // The program is started with no arguments and the temporary directory as its folder,
        // after the Qt application exists.
        ASSERT_TRUE(program.start({}, dir.path()));
        // Messages from the start are dropped, so a test sees only the messages its own steps
        // cause.
        messages.shown.clear();
    }

    // P (input, 0 .. 100), M = P*2, C a constant, T a text, DBSID a text, each placed one row below the other.
    std::filesystem::path makeForm(const std::string& name, const FormExtras& extras = {}) {
        FormDocument scratch;
        scratch.createFormKlassen();
        // The scratch document takes the running program's settings before it is made current for
        // the builder.
        scratch.settings = program.document.document().settings;
        CurrentFormDocument current(scratch);
        FormBuilder form;
        form.header(7, "1.0");
        form.formular({.Titel = "View", .Grosse = extras.grosse});
        const ObjNr p = form.variable({.Name = "Power",
                                       .Kurz = "P",
                                       .Einheit = "kW",
                                       .Typ = 18,
                                       .Minimal = "0",
                                       .Maximal = "100",
                                       .wert = 7.5,
                                       .hilfe = "Power at the motor#[master note"});
        const ObjNr m = form.variable({.Name = "Double", .Kurz = "M", .Formel = "P*2"});
        const ObjNr c = form.variable({.Name = "Constant", .Kurz = "C", .Formel = "5", .wert = 5});
        const ObjNr t = form.variable({.Name = "Note", .Kurz = "T", .VarTyp = 5});
        const ObjNr d = form.variable({.Name = "Id", .Kurz = "DBSID", .VarTyp = 5});
        // The five fields go down the page at x 40, at y 60, 90, 120, 150 and 180.
        int y = 60;
        for (ObjNr v : {p, m, c, t, d}) {
            form.place(v, {.x = 40, .y = y});
            y += 30;
        }
        if (extras.more)
            extras.more(form);
        const auto path = dir / name;
        // EXPECT rather than ASSERT, so the path is still returned when saving fails and the test
        // goes on to report later failures.
        EXPECT_EQ(form.save(path.string()), 1);
        return path;
    }

    // Loading comes first, then the drawing is prepared, then the input order is built from what
    // was drawn; messages shown during loading are cleared. An ASSERT failure leaves only this
    // function, not the test.
    void load(const std::filesystem::path& path) {
        ASSERT_EQ(program.document.LoadFormIntoView(path.string()), 1);
        prepareFormDrawing();
        EingabeReihenfolgeBilden();
        messages.shown.clear();
    }

    ObjNr variableOf(const std::string& kurz) {
        RecordStore& store = recordStore();
        // Walks every Variable record, starting from 0 and stopping when NextObjekt returns 0; the
        // first record with a matching short name wins, and 0 is returned when none matches.
        for (ObjNr v = store.NextObjekt(formTables().Variable, 0); v != 0;
             v = store.NextObjekt(formTables().Variable, v)) {
            VariableView variable;
            if (readVariable(v, variable) && variable.Kurz == kurz)
                return v;
        }
        return 0;
    }
    ValueRecord valueOf(const std::string& kurz) {
        ValueRecord value;
        // Finds the VarWert record whose VarObj is the variable; readValue's success is not
        // checked, so the record is returned as readValue leaves it.
        readValue(recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(variableOf(kurz))), value);
        return value;
    }
    Placement placementOf(const std::string& kurz) {
        Placement placement;
        readPlacement(recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(variableOf(kurz))),
                      placement);
        return placement;
    }
    // The value field's region and its centre in window coordinates.
    int fieldOf(const std::string& kurz) { return placementOf(kurz).RgnNr; }
    platform::canvas::Point centreOf(int region) {
        const platform::canvas::Rect r = program.pages.regions.at(region);
        // Integer midpoint: a region {40, 60, 100, 80} has its centre at (70, 70). at() throws
        // std::out_of_range for an unknown region.
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    // Declared last, so the program is destroyed before the message sink and before the temporary
    // directory is removed.
    HostProgram program;
};

} // namespace host::testing
