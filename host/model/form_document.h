// The open form as one document: its records, tables, token table, header values, settings and calculation.
#pragma once

#include "host/model/calculation_context.h"
#include "host/model/form_file_header.h"
#include "host/model/form_tables.h"
#include "host/model/formula_tokens.h"
#include "host/model/parameter_file.h"
#include "host/model/record_store.h"

#include <map>
#include <string>

namespace host {

// Everything the host knows about one open form. The model's accessors (recordStore(), formTables(),
// importTables(), formelTokens(), formHeaderValues(), parameter(), calculationContext()) return the
// members of the current document, so the form code keeps working on "the open form" while a program or a
// test decides which document that is.
//
// A program makes one document at start-up, creates its Klassen and makes it current; opening another form
// clears it and loads into it, so ObjNrZaehler runs on over every form of the run. Object numbers belong to
// the document's store: each document counts its own.
//
//   FormDocument document;
//   document.createFormKlassen();
//   CurrentFormDocument current(document);
//   FormularLaden("C:\\KALDOR\\FORMULAR\\KEIL.DLP");
//   ...
//   document.clear(); // before the next load or a new form
class FormDocument {
public:
    // An empty document: no Klassen, ObjNrZaehler 0, default settings and header values.
    FormDocument() = default;
    // A current document stops being current.
    ~FormDocument();
    FormDocument(const FormDocument&) = delete;
    FormDocument& operator=(const FormDocument&) = delete;

    // Creates the eighteen form Klassen (KaldorKlasseNeuErzeug, which first frees every Klasse of the store; the
    // import set's handles become empty with them); 1, or 0 when a creation fails.
    int createFormKlassen();

    // Empties the form for the next load or a new form: ClearFormular on this document, made current for the
    // call (its token table and the registered release of compiled formulas). The Klassen, ObjNrZaehler, the
    // import set, the settings and the header values stay.
    void clear();

    // True while this is the current document.
    bool isCurrent() const;

    RecordStore store;
    FormTables tables;
    ImportTables imports;
    FormelTokens tokens;
    FormHeaderValues header;
    Parameter settings;
    CalculationContext calculation{store, tables, tokens};
    // `AktuelleSprache`: the language number the form is shown in; 30 until a language is chosen.
    int AktuelleSprache = 30;
    // The bytes of each program-written result file as this form's own last run left it, by its text-file
    // element: another form's run may replace the shared file before this calculation is printed or archived.
    std::map<ObjNr, std::string> ownResults;
};

// The current document. Throws std::logic_error when no document is current (a program error: a program
// makes its document current at start-up, a test through CurrentFormDocument).
FormDocument& currentFormDocument();

// Makes `document` the current one (nullptr: none); returns the previous one. Replacing the open document
// is setCurrentFormDocument of the new one before the old one ends.
FormDocument* setCurrentFormDocument(FormDocument* document);

// Makes a document current for this object's life, then puts the previous one back.
class CurrentFormDocument {
public:
    explicit CurrentFormDocument(FormDocument& document) : previous_(setCurrentFormDocument(&document)) {}
    ~CurrentFormDocument() { setCurrentFormDocument(previous_); }
    CurrentFormDocument(const CurrentFormDocument&) = delete;
    CurrentFormDocument& operator=(const CurrentFormDocument&) = delete;

private:
    FormDocument* previous_;
};

} // namespace host
