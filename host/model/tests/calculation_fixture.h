// A form made through the record store for the calculation tests, with fakes of the services the
// calculation calls and a recording message sink.
#pragma once

#include "common/testing/recording_messages.h"
#include "host/model/calculation_context.h"
#include "host/model/dependencies.h"
#include "host/model/recalculation.h"

#include "platform/base/string_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::testing {

class FakeCalculationServices final : public CalculationServices {
public:
    // install_ is constructed last, after the recording fields, so the fake is fully built when it
    // is installed. It is destroyed first, so it is uninstalled before those fields go.
    FakeCalculationServices() : install_(*this) {}

    int RunEventCommands(int event) override {
        events.push_back(event);
        // Only event 5 touches the counter, and it is post-decremented. With secondPassRequests =
        // 2, the first two event-5 calls return 1 and later ones return 0.
        return event == 5 && secondPassRequests-- > 0 ? 1 : 0;
    }
    int DispatchListVariable(ObjNr variable, std::string_view, int) override {
        dispatched.push_back(variable);
        // Every list dispatch reports 1.
        return 1;
    }
    int InputListVariable(ObjNr, ObjNr variable, ObjNr, int listIndex, std::string_view, int mode) override {
        listInputs.push_back({variable, listIndex, mode});
        return 1;
    }
    bool SerienLaeuft() const override { return seriesRunning; }
    // Reports 0 and leaves both output arguments untouched.
    int GetSeriesResultFile(ObjNr, std::string&, int&) override { return 0; }

    struct ListInput {
        ObjNr variable;
        int index;
        int mode;
        // The defaulted comparison lets tests compare whole vectors of recorded list inputs with
        // EXPECT_EQ.
        bool operator==(const ListInput&) const = default;
    };
    std::vector<int> events;
    std::vector<ObjNr> dispatched;
    std::vector<ListInput> listInputs;
    int secondPassRequests = 0;
    bool seriesRunning = false;

private:
    common::ScopedInstall<CalculationServices> install_;
};

// Records each repainted placement and counts full repaints, so tests can check what the
// calculation asked the display to redraw.
class FakeDisplay final : public PlacedValueDisplay {
public:
    FakeDisplay() : install_(*this) {}

    void PlazierObjAktuell(ObjNr placement) override { repainted.push_back(placement); }
    void AllePlazierungenAktualisieren() override { ++allRepainted; }
    bool DoppelWerte() const override { return false; }
    void ListenWerteAktualisieren() override {}

    std::vector<ObjNr> repainted;
    int allRepainted = 0;

private:
    common::ScopedInstall<PlacedValueDisplay> install_;
};

class CalculationTest : public ::testing::Test {
protected:
    // Switches to English so that tests can compare message texts such as "Recursive with X"; the
    // destructor restores the saved language.
    CalculationTest() {
        previousLanguage_ = platform::programStrings().currentLanguage();
        platform::programStrings().setLanguage(platform::language::kEnglish);
        // Runs on the fixture's store and tables before any helper below touches them; tests that
        // build several forms call it again to start over.
        KaldorKlasseNeuErzeug(store, tables);
    }
    ~CalculationTest() override { platform::programStrings().setLanguage(previousLanguage_); }

    // A variable with `VarTyp`, formula and `count` value records (none for 0), each `value` / `status`.
    ObjNr variable(const std::string& kurz, int varTyp, const std::string& formel = {}, double value = 0,
                   int status = 0, int count = 1, bool list = false) {
        NewVariable v;
        v.Name = "Name " + kurz;
        v.Kurz = kurz;
        v.Formel = formel;
        const ObjNr nr = InsertVariableObjekt(store, tables.Variable, v);
        // The type passes through int8_t to uint8_t, so a negative type is stored as its
        // two's-complement byte, for example -1 as 255.
        store.setInt(tables.Variable, nr, "VarTyp", static_cast<std::uint8_t>(static_cast<std::int8_t>(varTyp)));
        store.setInt(tables.Variable, nr, "Anzahl", count);
        store.setInt(tables.Variable, nr, "List", list ? 1 : 0);
        // Value records carry indexes 0 to count - 1. With count 0 none are inserted, so
        // firstValue and value find nothing for that variable.
        for (int k = 0; k < count; ++k)
            store.InsertObjekt(tables.VarWert, {value, k, nr, status});
        return nr;
    }
    ObjNr input(const std::string& kurz, double value, int status = 2) { return variable(kurz, 0, {}, value, status); }
    // An output gets one value record of 0 with status 0, while an input defaults to status 2.
    ObjNr output(const std::string& kurz, const std::string& formel) { return variable(kurz, 2, formel); }

    // Places the first value of the variable; the placement's number.
    ObjNr place(ObjNr variableNr) {
        const ObjNr value = store.FindObjekt(tables.VarWert, 0, "VarObj", variableNr);
        return store.InsertObjekt(tables.Plazierung, {value, variableNr, std::string("1"), 0, 0, 0, 0});
    }

    ObjNr byName(const std::string& kurz) { return store.FindObjekt(tables.Variable, 0, "Kurz", kurz); }
    ObjNr firstValue(const std::string& kurz) { return store.FindObjekt(tables.VarWert, 0, "VarObj", byName(kurz)); }
    double value(const std::string& kurz) {
        double v = 0;
        // If the read fails, the result stays 0, so a missing record reads as value 0 and status
        // 0.
        store.getDouble(tables.VarWert, firstValue(kurz), "Wert", v);
        return v;
    }
    int status(const std::string& kurz) {
        std::int32_t s = 0;
        store.getInt(tables.VarWert, firstValue(kurz), "Status", s);
        return s;
    }
    void setInput(const std::string& kurz, double v, int s = 2) {
        store.setDouble(tables.VarWert, firstValue(kurz), "Wert", v);
        store.setInt(tables.VarWert, firstValue(kurz), "Status", s);
    }

    // The short names of a calculation list, in order, empty slots left out.
    std::vector<std::string> names(const Berechnungsliste& list) {
        std::vector<std::string> result;
        for (const ListEntry& entry : list) {
            if (entry.variable == 0)
                continue;
            std::string kurz;
            store.getText(tables.Variable, entry.variable, "Kurz", kurz);
            result.push_back(kurz);
        }
        return result;
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown)
            texts.push_back(shown.text);
        return texts;
    }

    RecordStore store;
    FormTables tables;
    FormelTokens tokens;
    // Declared after store, tables and tokens, since members are initialised in declaration order
    // and the context is built from them.
    CalculationContext context{store, tables, tokens};
    // These three are installed for the whole life of each test, so every call the calculation
    // makes to them is recorded.
    common::testing::RecordingMessages messages;
    FakeCalculationServices services;
    FakeDisplay display;

private:
    int previousLanguage_ = 0;
};

} // namespace host::testing
