// Tests of the form document: which document is current, what the model's accessors reach, and clearing.
#include "host/model/form_document.h"
#include "host/model/tests/test_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

// A document with one variable "A" of one value record and one token, the marks of an open form.
void fillForm(FormDocument& document, double wert) {
    // ASSERT aborts the test unless creating the Klassen returns 1 and the token append returns 0.
    // That 0 is the same index last() reports for a document holding one token.
    ASSERT_EQ(document.createFormKlassen(), 1);
    NewVariable a;
    a.Kurz = "A";
    const ObjNr variable = InsertVariableObjekt(document.store, document.tables.Variable, a);
    ASSERT_NE(document.store.InsertObjekt(document.tables.VarWert, {wert, 0, variable, 0}), 0);
    ASSERT_EQ(document.tokens.TokenAnhaengen(token::kNumber, 1, wert), 0);
}

TEST(FormDocument, ScopesNestAndPutThePreviousDocumentBack) {
    FormDocument outer;
    FormDocument inner;
    // With no document current, currentFormDocument throws std::logic_error instead of returning a
    // reference.
    EXPECT_THROW(currentFormDocument(), std::logic_error);
    {
        // CurrentFormDocument makes its document current for the scope and puts the previous one
        // back at scope end, so nested scopes unwind in reverse.
        CurrentFormDocument useOuter(outer);
        EXPECT_TRUE(outer.isCurrent());
        {
            CurrentFormDocument useInner(inner);
            EXPECT_EQ(&currentFormDocument(), &inner);
            EXPECT_FALSE(outer.isCurrent());
        }
        EXPECT_EQ(&currentFormDocument(), &outer);
    }
    EXPECT_THROW(recordStore(), std::logic_error);
}

TEST(FormDocument, AccessorsReachTheMembersOfTheCurrentDocument) {
    // Constructing a TestDocument makes it current. Constructing a plain FormDocument afterwards
    // does not take that over, as the checks against `first` show.
    testing::TestDocument first;
    FormDocument second;
    EXPECT_EQ(&recordStore(), &first.store);
    EXPECT_EQ(&formTables(), &first.tables);
    EXPECT_EQ(&importTables(), &first.imports);
    EXPECT_EQ(&formelTokens(), &first.tokens);
    EXPECT_EQ(&formHeaderValues(), &first.header);
    EXPECT_EQ(&parameter(), &first.settings);
    EXPECT_EQ(&calculationContext(), &first.calculation);
    // The calculation context refers to the document's own store and tokens.
    EXPECT_EQ(&calculationContext().store, &first.store);
    EXPECT_EQ(&calculationContext().tokens, &first.tokens);

    const FormDocument* previous = setCurrentFormDocument(&second);
    EXPECT_EQ(previous, &first);
    EXPECT_EQ(&recordStore(), &second.store);
    EXPECT_EQ(&calculationContext(), &second.calculation);
    // `first` is put back so that the current pointer again names a document of this test.
    setCurrentFormDocument(&first);
}

TEST(FormDocument, EndOfTheCurrentDocumentLeavesNoneCurrent) {
    auto document = std::make_unique<FormDocument>();
    setCurrentFormDocument(document.get());
    // Destroying the current document leaves none current, so later lookups throw instead of
    // reaching the destroyed object.
    document.reset();
    EXPECT_THROW(currentFormDocument(), std::logic_error);
}

TEST(FormDocument, DocumentsKeepTheirFormsAndCountTheirOwnObjectNumbers) {
    FormDocument first;
    FormDocument second;
    fillForm(first, 1.5);
    // Each store counts its own object numbers, so filling `second` leaves `first`'s counter
    // unchanged.
    const ObjNr counter = first.store.ObjNrZaehler();
    fillForm(second, 2.5);
    EXPECT_EQ(first.store.ObjNrZaehler(), counter);
    EXPECT_EQ(second.store.ObjNrZaehler(), counter); // the same objects made in the same order
    EXPECT_EQ(first.tokens.Wert, std::vector<double>{1.5});
    EXPECT_EQ(second.tokens.Wert, std::vector<double>{2.5});
}

TEST(FormDocument, CreatingTheKlassenAgainEmptiesTheImportSet) {
    FormDocument document;
    ASSERT_EQ(document.createFormKlassen(), 1);
    // DefineImportTables adds the import Klassen to the same store that holds the form Klassen.
    ASSERT_EQ(DefineImportTables(document.store, document.imports), 1);
    ASSERT_EQ(document.createFormKlassen(), 1);
    EXPECT_EQ(document.imports.Variable, nullptr);
    // A lookup of "Variable" by name now resolves to the form's own Klasse.
    EXPECT_EQ(document.store.FindKlasse("Variable"), document.tables.Variable);
    EXPECT_EQ(document.store.NextKlasse(document.tables.TextAttribut), nullptr); // no import Klasse is left
}

TEST(FormDocument, ClearEmptiesItsOwnFormEvenWhenAnotherIsCurrent) {
    testing::TestDocument current;
    fillForm(current, 1.0);
    FormDocument other;
    fillForm(other, 2.0);
    const ObjNr counter = other.store.ObjNrZaehler();
    current.header.FormularIdNr = 4711;
    other.settings.FarbeEingabe = {1, 2, 3};

    // clear works on its own document even though `current` is the current one. It empties the
    // objects and tokens but keeps the Klassen, the object counter and the settings.
    other.clear();

    EXPECT_EQ(other.store.objectCount(other.tables.Variable), 0u);
    EXPECT_EQ(other.store.objectCount(other.tables.VarWert), 0u);
    EXPECT_EQ(other.tokens.last(), -1);
    EXPECT_NE(other.tables.Variable, nullptr);                // the Klassen stay
    EXPECT_EQ(other.store.ObjNrZaehler(), counter);           // numbers run on over the next form
    EXPECT_EQ(other.settings.FarbeEingabe, (Colour{1, 2, 3})); // the settings stay
    EXPECT_TRUE(current.isCurrent());
    EXPECT_EQ(current.store.objectCount(current.tables.Variable), 1u);
    EXPECT_EQ(current.tokens.last(), 0);
    EXPECT_EQ(current.header.FormularIdNr, 4711);
}

} // namespace
} // namespace host
