// A fresh open form with its drawing state, a recording form window and a recording message sink.
#pragma once

#include "common/testing/recording_messages.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/model/form_tables.h"
#include "host/model/tests/test_document.h"
#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::testing {

// The form window: draws into a recording canvas and keeps the rectangles it was asked to repaint.
class RecordingWindow final : public FormWindow {
public:
    // Installs this window as the form window and keeps the one it replaced; the destructor puts
    // that one back, so two recording windows must be destroyed in the reverse order of their
    // construction.
    RecordingWindow() { previous_ = installFormWindow(this); }
    ~RecordingWindow() override { installFormWindow(previous_); }

    platform::canvas::Canvas* canvas() override { return &recording; }
    // A fixed client size keeps any result that depends on the window's size the same from run to
    // run.
    platform::canvas::Size clientSize() const override { return {800, 700}; }
    void invalidate(const platform::canvas::Rect& rect) override { invalidated.push_back(rect); }
    void moveGraphicWindow(int index, int x, int y) override { moved.push_back({index, x, y}); }
    void beep() override { ++beeps; }

    platform::canvas::RecordingCanvas recording;
    std::vector<platform::canvas::Rect> invalidated;
    // Each entry holds the index, x and y of one moveGraphicWindow call, in call order.
    std::vector<std::vector<int>> moved;
    int beeps = 0;

private:
    FormWindow* previous_ = nullptr;
};

// Defaults for variable(): tests set single fields with designated initializers, so an empty
// initializer gives the variable Power, short name P, field width 8 and 2 decimals.
struct VariableFields {
    std::string Name = "Power";
    std::string Kurz = "P";
    std::string Einheit;
    std::string Formel;
    int VarTyp = 1;
    int Feldweite = 8;
    int Nachkomma = 2;
    int List = 0;
    int Anzahl = 1;
    int Anzeig = 0;
};

class DrawTest : public ::testing::Test {
protected:
    // pages_ is declared after pages, so pages is already built when pages_ takes it; the form
    // tables exist before any test body adds records.
    DrawTest() : pages_(pages) { document.createFormKlassen(); }

    // A variable record without value records.
    ObjNr variable(const VariableFields& f) {
        RecordStore& store = recordStore();
        const KlasseHandle table = formTables().Variable;
        const ObjNr nr = InsertVariableObjekt(store, table, {f.Name, f.Kurz, f.Einheit, f.Formel});
        store.setInt(table, nr, "VarTyp", f.VarTyp);
        store.setInt(table, nr, "Feldweite", f.Feldweite);
        store.setInt(table, nr, "Nachkomma", f.Nachkomma);
        store.setInt(table, nr, "List", f.List);
        store.setInt(table, nr, "Anzahl", f.Anzahl);
        store.setInt(table, nr, "Anzeig", f.Anzeig);
        return nr;
    }

    ObjNr value(ObjNr variableNr, double wert, int index = 0, int status = 2) {
        return appendValue({0, wert, index, variableNr, status});
    }

    // An element record with the next region number (the region table is not touched).
    ObjNr element(char typ, int x1, int y1, int x2, int y2, int penDich = 1) {
        Element e;
        e.Typ = typ;
        e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
        e.PenDich = penDich;
        e.XRef = x1, e.YRef = y1;
        // The count of element records before this append, so the n-th element added this way gets
        // region number n; it matches the region table only if the test appends regions in the
        // same order.
        e.RgnNr = static_cast<int>(recordStore().objectCount(formTables().FonElement));
        return appendElement(e);
    }

    Element elementAt(int region) {
        Element e;
        // The result of readElement is not checked: a region without a readable element gives a
        // default-constructed Element.
        readElement(elementOfRegion(region), e);
        return e;
    }

    std::vector<std::string> drawn(const std::vector<std::string>& names) { return window.recording.lines(names); }

    TestDocument document;
    FormPages pages;
    common::testing::RecordingMessages messages;
    RecordingWindow window;

private:
    CurrentFormPages pages_;
};

} // namespace host::testing
