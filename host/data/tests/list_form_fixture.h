// A form of the tests' own, current while the test runs, with its directory for table files and readers of
// the values and placed texts of its variables.
#pragma once

#include "host/data/table_list_variables.h"
#include "host/draw/form_pages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"

#include "common/testing/recording_messages.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host::testing {

// The values of every record of the variable, in store order.
inline std::vector<double> valuesOf(FormDocument& document, ObjNr variable) {
    std::vector<double> result;
    for (ObjNr nr = document.store.FindObjekt(document.tables.VarWert, 0, "VarObj", FieldValue(variable)); nr != 0;
         nr = document.store.FindObjekt(document.tables.VarWert, nr, "VarObj", FieldValue(variable))) {
        double value = 0;
        document.store.getDouble(document.tables.VarWert, nr, "Wert", value);
        result.push_back(value);
    }
    return result;
}

class ListFormTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(document.createFormKlassen(), 1); }

    ObjNr firstValue(ObjNr variable) {
        return document.store.FindObjekt(document.tables.VarWert, 0, "VarObj", FieldValue(variable));
    }
    double wert(ObjNr record) {
        double value = 0;
        document.store.getDouble(document.tables.VarWert, record, "Wert", value);
        return value;
    }
    std::vector<double> values(ObjNr variable) { return valuesOf(document, variable); }
    std::string inhalt(ObjNr placement) {
        std::string text;
        document.store.getText(document.tables.Plazierung, placement, "Inhalt", text);
        return text;
    }
    TableListContext form() { return {document.store, document.tables, dir.path()}; }

    FormDocument document;
    CurrentFormDocument current{document};
    FormPages pages;
    CurrentFormPages currentPages{pages};
    FormBuilder build{document.store, document.tables};
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
};

} // namespace host::testing
