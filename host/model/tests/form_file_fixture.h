// A test fixture with a fresh current document (form tables, import set, header values, settings) and a small
// sample form built in it.
#pragma once

#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_file_header.h"
#include "host/model/form_tables.h"
#include "host/model/parameter_file.h"
#include "host/model/record_store.h"
#include "host/model/tests/test_document.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host::testing {

// Every object of the Klassen a form file holds, with its number and values, and the help-text blocks.
struct FormSnapshot {
    // Each entry is keyed by Klasse name and lists (object number, values) in NextObjekt order.
    // Two snapshots compare equal only when the numbers, the values and their order all match.
    std::map<std::string, std::vector<std::pair<ObjNr, std::vector<FieldValue>>>> klassen;
    // Help blocks are compared by their text, in the order their HilfText objects are visited.
    std::vector<std::string> hilfTexte;
    bool operator==(const FormSnapshot&) const = default;
};

// Each listed Klasse of `t` is read in full. A Klasse with no objects still gets an empty entry,
// because operator[] inserts its name.
inline FormSnapshot snapshotOf(RecordStore& store, const FormTables& t) {
    FormSnapshot snap;
    const std::pair<const char*, KlasseHandle> klassen[] = {
        {"Formular", t.Formular},   {"Variable", t.Variable},         {"FonElement", t.FonElement},
        {"Text", t.Text},           {"Plazierung", t.Plazierung},     {"VarWert", t.VarWert},
        {"Bedingung", t.Bedingung}, {"Verzweigung", t.Verzweigung},   {"SeiteBeschriftung", t.SeiteBeschriftung},
        {"VarUndDll", t.VarUndDll}, {"TextAttribut", t.TextAttribut}, {"HilfText", t.HilfText}};
    for (const auto& [name, klasse] : klassen) {
        auto& objects = snap.klassen[name];
        for (ObjNr nr = store.NextObjekt(klasse, 0); nr != 0; nr = store.NextObjekt(klasse, nr)) {
            std::vector<FieldValue> values;
            store.GetObjekt(klasse, nr, values);
            if (klasse == t.HilfText) {
                snap.hilfTexte.emplace_back(store.textBlock(klasse, nr));
                values.clear(); // the block handle differs from run to run
            }
            objects.emplace_back(nr, std::move(values));
        }
    }
    return snap;
}

// Every test gets its own TestDocument, made current by its construction, with the form Klassen
// and the import Klassen defined in one store. The results of those two calls are not checked.
class FormFileTest : public ::testing::Test {
protected:
    FormFileTest() {
        document.createFormKlassen();
        DefineImportTables(store, document.imports);
    }

    // A form with every Klasse of the file in use: ID 4711, version "Be 1.2", owner "Meier".
    void buildSampleForm() {
        FormBuilder form;
        form.header(4711, "Be 1.2", "Meier");
        form.formular({.Titel = "Belt drive", .Beschreib = "V-belt drive, two pulleys", .Grosse = "DIN-A4"});
        const ObjNr power = form.variable({.Name = "Power",
                                           .Kurz = "P",
                                           .Einheit = "kW",
                                           .Typ = 18,
                                           .Minimal = "0",
                                           .Maximal = "500",
                                           .wert = 7.5,
                                           .hilfe = "Power to transmit"});
        const ObjNr speed = form.variable({.Name = "Speed", .Kurz = "n", .Einheit = "1/min", .wert = 1450});
        form.variable({.Name = "Torque", .Kurz = "M", .Einheit = "Nm", .Formel = "P*9550/n"});
        form.variable({.Name = "Diameters", .Kurz = "D", .Formel = "&", .list = {90, 112, 140}});
        form.element({.Typ = 'R', .x1 = 10, .y1 = 10, .x2 = 600, .y2 = 880, .Rot = 10, .Gruen = 20, .Blau = 30});
        form.text({.Inhalt = "Drive data", .x = 30, .y = 30});
        form.place(power, {.x = 30, .y = 60});
        form.place(speed, {.x = 30, .y = 80});
        // Records are inserted positionally in the Klasse's field order, and a result of 0 fails
        // the test.
        EXPECT_NE(store.InsertObjekt(tables.Bedingung, {"P", 1, "0", 0, 0, "", "", "UNBESETZT", ""}), 0);
        // A Verzweigung record holds two short names, ten numbers 1 to 10, and ten strings of
        // which only the first, "n", is set.
        std::vector<FieldValue> branch{std::string("P"), std::string("M")};
        for (int k = 1; k <= 10; ++k)
            branch.emplace_back(std::int32_t{k});
        for (int k = 1; k <= 10; ++k)
            branch.emplace_back(std::string(k == 1 ? "n" : ""));
        EXPECT_NE(store.InsertObjekt(tables.Verzweigung, branch), 0);
        // SeiteBeschriftung holds ten pairs, each a label "Page k" followed by the page number k.
        std::vector<FieldValue> labels;
        for (int page = 1; page <= 10; ++page) {
            labels.emplace_back("Page " + std::to_string(page));
            labels.emplace_back(std::int32_t{page});
        }
        EXPECT_NE(store.InsertObjekt(tables.SeiteBeschriftung, labels), 0);
        EXPECT_NE(store.InsertObjekt(tables.VarUndDll, {power, "calc.so", 1, "-x", 0}), 0);
        const ObjNr first = store.NextObjekt(tables.FonElement, 0);
        // The TextAttribut record is sized from the Klasse's attribute list with every value 0.
        // Its first value is then set to the object number of the first FonElement.
        std::vector<FieldValue> pair(store.attributes(tables.TextAttribut).size(), std::int32_t{0});
        pair[0] = first;
        EXPECT_NE(store.InsertObjekt(tables.TextAttribut, pair), 0);
    }

    FormSnapshot snapshot() { return snapshotOf(store, tables); }

    std::string bytesOf(const std::filesystem::path& p) { return platform::readFileBytes(p).value(); }

    // `store` and `tables` are declared after `document` and bind to its members, so they reach
    // the same objects the current-document accessors return.
    TestDocument document;
    RecordStore& store = document.store;
    FormTables& tables = document.tables;
    common::testing::RecordingMessages messages;
    platform::testing::TempDir dir;
};

} // namespace host::testing
