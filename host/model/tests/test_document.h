// A fresh document that is the current one while it lives: each test works on an open form of its own.
#pragma once

#include "host/model/form_document.h"

namespace host::testing {

// Empty (no Klassen, default settings and header values) until the test creates what it needs.
class TestDocument : public FormDocument {
public:
    TestDocument() : current_(*this) {}

private:
    CurrentFormDocument current_;
};

} // namespace host::testing
