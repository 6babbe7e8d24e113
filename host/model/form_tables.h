// The eighteen Klassen that hold a form, their schemas, and the import set of six used to read another form.
//
// Names, types, widths and the order of attributes and Klassen are part of the form file format.
#pragma once

#include "host/model/record_store.h"

#include <span>
#include <string>
#include <string_view>

namespace host {

// The handles of the form's Klassen, in declaration order. Empty until KaldorKlasseNeuErzeug.
struct FormTables {
    KlasseHandle Formular = nullptr;
    KlasseHandle Variable = nullptr;
    KlasseHandle FonElement = nullptr;
    KlasseHandle Text = nullptr;
    KlasseHandle Plazierung = nullptr;
    KlasseHandle VarWert = nullptr;
    KlasseHandle Bedingung = nullptr;
    KlasseHandle Verzweigung = nullptr;
    KlasseHandle HauptKlasse = nullptr;
    KlasseHandle Zuordnung = nullptr;
    KlasseHandle Tmp = nullptr;
    KlasseHandle Formel = nullptr;
    KlasseHandle HilfText = nullptr;
    KlasseHandle Resource = nullptr;
    KlasseHandle InhaltText = nullptr;
    KlasseHandle SeiteBeschriftung = nullptr;
    KlasseHandle VarUndDll = nullptr;
    KlasseHandle TextAttribut = nullptr;
};

// The import set: Klassen with the names and schemas of the first six form Klassen, in their own handles.
struct ImportTables {
    KlasseHandle Formular = nullptr;
    KlasseHandle Variable = nullptr;
    KlasseHandle FonElement = nullptr;
    KlasseHandle Text = nullptr;
    KlasseHandle Plazierung = nullptr;
    KlasseHandle VarWert = nullptr;
};

// The form tables and import set of the current document (form_document.h), in recordStore().
FormTables& formTables();
ImportTables& importTables();

// The schema of a form Klasse by name; empty for another name.
std::span<const AttributSpec> formKlasseSchema(std::string_view name);

// Empties the store's list of Klassen, then creates the eighteen form Klassen in declaration order and keeps
// their handles. 1, or 0 as soon as one creation fails.
int KaldorKlasseNeuErzeug(RecordStore& store, FormTables& tables);

// Deletes every object of the form in the order Formular, Variable, FonElement, Text, Plazierung, VarWert,
// Tmp, Formel, Zuordnung, Bedingung, Verzweigung, HilfText (freeing its text blocks), Resource, InhaltText
// (freeing its text blocks), SeiteBeschriftung, VarUndDll, TextAttribut; empty handles are skipped and
// HauptKlasse is left alone. Then empties the current document's token table (formelTokens()).
void ClearFormular(RecordStore& store, const FormTables& tables);

// The ten values a new variable starts with; the rest of its attributes start at 0.
struct NewVariable {
    std::string Name{};
    std::string Kurz{};
    std::string Einheit{};
    std::string Formel{};
    int Typ = 0;
    std::string Minimal{};
    std::string Maximal{};
    ObjNr Hilf_1 = 0;
    ObjNr Hilf_2 = 0;
    ObjNr Hilf_3 = 0;
};

// Appends a `Variable` object with these values and 0 for FormelObj, VarTyp, Feldweite, Nachkomma, List,
// Anzahl and Anzeig; its number, or 0 on failure. Texts longer than their fields are cut.
ObjNr InsertVariableObjekt(RecordStore& store, KlasseHandle variable, const NewVariable& values);

// Creates the import set. 1, or 0 after "Insufficient memory available!" in the error box (nothing is left
// created then).
int DefineImportTables(RecordStore& store, ImportTables& tables);

// ClearKlasse on each import Klasse.
void ClearImportTables(RecordStore& store, const ImportTables& tables);

// FreeKlasse on each import Klasse; the handles become empty.
void FreeImportTables(RecordStore& store, ImportTables& tables);

} // namespace host
