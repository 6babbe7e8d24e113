// The elements of the current document's form, for tests that look at what a command or a tool made.
#pragma once

#include "host/draw/form_records.h"
#include "host/model/form_tables.h"
#include "host/model/record_store.h"

#include <string>
#include <vector>

namespace host::testing {

// Every `FonElement` record that can be read, page ends included, in record order.
inline std::vector<Element> currentElements() {
    std::vector<Element> elements;
    RecordStore& store = recordStore();
    for (ObjNr nr = store.NextObjekt(formTables().FonElement, 0); nr != 0;
         nr = store.NextObjekt(formTables().FonElement, nr)) {
        Element e;
        if (readElement(nr, e))
            elements.push_back(e);
    }
    return elements;
}

// The element types of the current form, page ends left out, with '*' after a header element.
inline std::string currentElementKinds() {
    std::string kinds;
    for (const Element& e : currentElements())
        if (e.Typ != 'P')
            kinds += e.Blau > 255 ? std::string{e.Typ, '*'} : std::string{e.Typ};
    return kinds;
}

} // namespace host::testing
