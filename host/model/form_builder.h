// Making a form in the record store from C++ and saving it: the forms of tests and the forms the suite ships.
//
//   FormBuilder form;                                   // empties the open form
//   form.formular({.Titel = "Belt drive", .Grosse = "DIN-A4"});
//   const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
//   form.variable({.Name = "Torque", .Kurz = "M", .Formel = "P*9550/n"});
//   form.place(p, {.x = 60, .y = 90});
//   form.save("/path/BELT.DLP");
#pragma once

#include "host/model/form_tables.h"
#include "host/model/record_store.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The kind a variable gets from its formula when it is defined: '#' 4, '$' 3, '&' 6, '?' 5, '@' 7; an empty
// formula 1 (input); a non-zero number with nothing behind it 3 (constant); anything else 2 (computed).
int varTypOfFormel(std::string_view formel);

struct FormularSpec {
    std::string Pfad;
    std::string FileName;
    std::string Titel;
    std::string Beschreib;
    std::string Grosse = "DIN-A4";
};

struct VariableSpec {
    std::string Name;
    std::string Kurz;
    std::string Einheit;
    std::string Formel;
    int Typ = 0; // limit kind (1/2 lower, 8/16 upper)
    std::string Minimal;
    std::string Maximal;
    std::optional<int> VarTyp; // empty: varTypOfFormel(Formel)
    int Feldweite = 10;
    int Nachkomma = 2;
    int Anzeig = 0;
    int List = 0; // 1 vertical, 2 horizontal list
    // A single-value variable's value: one VarWert record, Index 0 and Status 2; empty: no value (Status 0).
    // Anzahl is 1.
    std::optional<double> wert;
    // A list variable's values instead: n VarWert records with Index 0..n-1, Status 2; Anzahl becomes n (List 1
    // unless set). `wert` is then not used.
    std::vector<double> list;
    // Help texts (HilfText objects referenced by Hilf_1, Hilf_2, Hilf_3); empty: none.
    std::string hilfe;
    std::string hilfeUnter;
    std::string hilfeUeber;
};

// A drawn element; RgnNr is given by its position.
struct ElementSpec {
    char Typ = 'R';
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int Pen = 0, PenDich = 1;
    int Rot = 0, Gruen = 0, Blau = 0;
    int Buendig = 0;
    std::int32_t Res = 0;
    int iRes1 = 0;
};

// The font of a text object or label.
struct FontSpec {
    int Height = -13;
    int Weight = 400;
    int Italic = 0;
    std::string FaceName = "Arial";
    std::int32_t Color = 0;
};

// A text object ('T' element with its Text record).
struct TextSpec {
    std::string Inhalt;
    int x = 0, y = 0;
    int width = 0; // 0: 8 units per character
    FontSpec font;
};

// A button ('S' program interface, 'H' help, 'U' status toggle, 'a' design calculation): its rectangle and
// its text record with the command, caption and enabling variable (0: always enabled).
struct FormButtonSpec {
    char Typ = 'S';
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string command;
    std::string caption;
    ObjNr enabledBy = 0;
    int number = 0; // Pen and the text's Width: nonzero starts the call again after a language change
};

// Text read from a file when the page is drawn ('t').
struct TextFileSpec {
    std::string file;
    // A file the form's programs write (a design's list of solutions): shown only while it holds what a
    // program run of this form left there (the element's `iRes1`, result_text_files.h).
    bool programResult = false;
    int x = 0, y = 0;
    FontSpec font;
};

// A graphic window ('G'): the CAD-Script file it shows over its rectangle, and its window number (`Pen`,
// 0..20, one per window of the form).
struct GraphicSpec {
    std::string file;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int window = 0;
};

// Where a variable is placed: the label at (x, y) and the value field beside it.
struct PlacementSpec {
    int x = 0, y = 0;
    std::string label;  // empty: the variable's label by its `Anzeig` 0, "Name (Kurz):", as the host rebuilds it
    std::string inhalt; // the text a text variable shows until a program writes one
    // A free label is a text of its own: the host does not rebuild it from the variable's name (as it does the
    // labels of placements after a language change), so it keeps its wording and takes its translation as a text.
    bool freeLabel = false;
    int labelWidth = 0; // 0: 8 units per character
    int valueWidth = 90;
    int height = 15;
    FontSpec font;
};

// The regions and objects a placement made.
struct Placed {
    ObjNr label = 0;      // 'T' element
    ObjNr labelText = 0;  // its Text record
    ObjNr valueField = 0; // 'V' element
    ObjNr plazierung = 0;
};

// Builds into the given store and tables (by default the process's form). Every method returns the number of
// the object it made, or 0 when the store refused it.
class FormBuilder {
public:
    // Empties the form (ClearFormular) and resets the header values to those of a new form with the given
    // ID number, version text and owner.
    explicit FormBuilder(RecordStore& store = recordStore(), const FormTables& tables = formTables());

    FormBuilder& header(std::int32_t idNr, std::string_view version, std::string_view owner = {});

    ObjNr formular(const FormularSpec& fields);
    // The variable with its value records (and help texts).
    ObjNr variable(const VariableSpec& fields);
    // A further value record of a variable (Status 2 unless given).
    ObjNr value(ObjNr variable, double wert, int index, int status = 2);
    ObjNr element(const ElementSpec& fields);
    ObjNr text(const TextSpec& fields);
    ObjNr button(const FormButtonSpec& fields);
    ObjNr textFile(const TextFileSpec& fields);
    // The element and its text record with the file name; the stored window (Width, Height, Weight, Orien) is
    // 0 until the host measures the drawing.
    ObjNr graphic(const GraphicSpec& fields);
    // The labels of the form's pages: page k of the form is used and gets a tab when label k is given.
    ObjNr pageLabels(const std::vector<std::string>& labels);
    // A help text block: the text and its closing zero byte, which its Size counts.
    ObjNr helpText(std::string_view text);
    // A label and a value field for the variable's first value (or value `index` of a list).
    Placed place(ObjNr variable, const PlacementSpec& fields, int index = 0);

    // The number of FonElement records so far (the next element's RgnNr).
    int regionCount() const;

    // FormularSpeichern of the built form; 1, or 0 after its message.
    int save(std::string_view path);

private:
    RecordStore& store_;
    const FormTables& tables_;
};

} // namespace host
