// Header templates (*.KOP): the page head of a form (elements with the header mark, `Blau` above 255, and the
// variables placed with them) written on its own and put into another form in place of its head.
//
// Layout: the version text "Kaldor-V.7.00" with its zero byte (14 bytes), then the images (klasse_image.h) of
// Formular, Variable, FonElement, Text, Plazierung and VarWert. The template is read into the import set.
#pragma once

#include <string_view>

namespace host {

inline constexpr std::string_view kKopfVersion{"Kaldor-V.7.00\0", 14};

// `KopfSpeichern`: writes the open form's six basic tables as the template `name` in `directory`. The file is
// replaced only when written completely. 1, or 0 after "File cannot be written!".
int KopfSpeichern(std::string_view directory, std::string_view name);

// `KopfEinfuegen`: replaces the head of the open form by the template `name` in `directory`: the header
// elements and the variables placed with them are removed (the walk starts again after every removal, so that
// nothing is passed over), every other element except the page ends moves by the difference between the new
// and the old head's bottom, and the template's elements and placed variables (with their values, labels and
// label fonts) are created with the header mark. A template variable whose short name the form already uses
// is reported ("Variable '%s' already exists") and left out. ObjNrZaehler is not changed by the read. 1 (the
// caller marks the form changed), or 0 after a message with the form as it was: "File cannot be loaded!",
// "Incorrect version!".
int KopfEinfuegen(std::string_view directory, std::string_view name);

} // namespace host
