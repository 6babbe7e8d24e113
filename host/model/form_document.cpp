// The open form as one document, the current document, and the model's accessors of the open form.
#include "host/model/form_document.h"

#include <stdexcept>

namespace host {
namespace {

FormDocument* current = nullptr;

} // namespace

FormDocument::~FormDocument() {
    if (current == this)
        current = nullptr;
}

int FormDocument::createFormKlassen() {
    // KaldorKlasseNeuErzeug frees every Klasse of the store, the import set's too.
    imports = {};
    return KaldorKlasseNeuErzeug(store, tables);
}

void FormDocument::clear() {
    CurrentFormDocument self(*this);
    ClearFormular(store, tables);
    ownResults.clear();
}

bool FormDocument::isCurrent() const { return current == this; }

FormDocument& currentFormDocument() {
    if (!current)
        throw std::logic_error("no form document is current");
    return *current;
}

FormDocument* setCurrentFormDocument(FormDocument* document) {
    FormDocument* previous = current;
    current = document;
    return previous;
}

RecordStore& recordStore() { return currentFormDocument().store; }

FormTables& formTables() { return currentFormDocument().tables; }

ImportTables& importTables() { return currentFormDocument().imports; }

FormelTokens& formelTokens() { return currentFormDocument().tokens; }

FormHeaderValues& formHeaderValues() { return currentFormDocument().header; }

Parameter& parameter() { return currentFormDocument().settings; }

CalculationContext& calculationContext() { return currentFormDocument().calculation; }

} // namespace host
