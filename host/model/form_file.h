// The form file (*.DLP): loading and saving the open form, reading another form's header, title and first
// images, and the form-information record.
//
// Layout: the 100-byte header (form_file_header.h); the images (klasse_image.h) of Formular and Variable;
// the 4-byte check value of the owner name; the images of FonElement, Text, Plazierung, VarWert, Bedingung,
// Verzweigung, SeiteBeschriftung, VarUndDll, TextAttribut; the text image of HilfText; the key byte again.
//
// All operations work on the current document (form_document.h): recordStore(), formTables(), importTables(),
// formHeaderValues() and parameter().
// Paths are Windows-style or not; existing directories and files are found without regard to case.
// Messages: 197 "File cannot be loaded!" (standard message box), 201 "Incorrect version!", 202 "Aha! It will
// not work like this!", 203 "File cannot be written!", 161 "Insufficient memory available!" (error box).
#pragma once

#include "host/model/record_store.h"
#include "platform/base/file_stamp.h"

#include <string_view>

namespace host {

// Loads the form into the form tables and the header values; 1, or 0 after a message. A file that does not
// open or has no complete header, or a wrong version text, changes nothing of the open form (nor its header).
// A later failure (truncated image, check value or key byte missing: 197; check value or key byte differs:
// 202) leaves the tables with what was read, FormularKopf and the kept owner name from the new file, but the
// other header values (colours, FormularIdNr, FormularVersion, BerechnenNachLaden, key) untouched.
// With `stamp`, also the stamp of the file as it was read (see readWholeFile).
int FormularLaden(std::string_view path, platform::FileStamp* stamp = nullptr);

// FormularLaden, then the number of the first object of `klasse`; 0 when the load failed.
ObjNr FormularLadenErstesObjekt(std::string_view path, KlasseHandle klasse, platform::FileStamp* stamp = nullptr);

// Writes the open form; 1, or 0 after a message. The file is written beside the old one and replaces it
// only when every part was written, so a failed save (203) leaves the old form on disk as it was. When the
// form has a shaft file, the shaft program's working file is then fetched back (its failure gives 0 with
// the link's own message) and the empty marker file save.$$$ is created in the program directory.
int FormularSpeichern(std::string_view path);

// Reads the header and the first Formular object of the form `name` in `directory`: FormularIdNr,
// FormularVersion and the shown title, description and size (these stay as they were when the form has no
// Formular object). 1, or 0 after a message.
int FormularKopfLesen(std::string_view directory, std::string_view name);

// Reads the images of Formular, Variable (with the check value), FonElement, Text, Plazierung and VarWert
// of another form into the import set, behind what it holds (callers clear it first). An empty directory
// means the form directory of the settings. ObjNrZaehler is as before on every exit. 1, or 0 after a
// message.
int FormularTitelLesen(std::string_view directory, std::string_view name);

// Appends a Formular object with the new-form values (path, file name, title, description, size); its
// number, or 0.
ObjNr InsertFormularObjekt(KlasseHandle formular);

// Stores the edited title, description and size into Titel, Beschreib and Grosse of the object; 1, or 0 when
// it is missing.
int SetFormularInfo(KlasseHandle formular, ObjNr nr);

// Reads Titel, Beschreib and Grosse of the object into the shown texts; result as GetObjekt.
int GetFormularInfo(KlasseHandle formular, ObjNr nr);

} // namespace host
