// The program's settings file RURUVER.SYS: directories, automatic calculation, colours, editor, switches.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

struct Colour {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    bool operator==(const Colour&) const = default;
};

// The program's settings (the document holds them, form_document.h). Directories are texts as the user wrote
// them (Windows-style paths are mapped by the path module when used), stored without a trailing separator.
struct Parameter {
    std::string ProgrammVerzeichnis;
    std::string FormularOrdner;
    std::string BildOrdner;
    int AutoBerechnung = 1;
    Colour FarbeEingabe{255, 0, 0};
    Colour FarbeAusgabe{0, 0, 255};
    Colour FarbeKonstante{128, 0, 128};
    Colour FarbeTabelle{128, 0, 0};
    Colour FarbeHintergrund{192, 192, 192};
    int ExternerEditor = 1;
    std::string EditorProgramm = "notepad.exe";
    int EingabeKnopf = 0;
    int AutoSprung = 1;
    int Zeile13 = 0; // kept and written back unchanged
    int TabulatorBeschriftung = 0;
    int GleicherNameSpeichern = 1;
    std::string HtmlOrdner = "HTML";
    std::string HtmlBildOrdner = "BildHTML";
    std::string DllOrdner;
    std::string Hilfedatei;
};

// The settings of the current document (form_document.h).
Parameter& parameter();

inline constexpr const char* kParameterDateiName = "RURUVER.SYS";

// Reads RURUVER.SYS from `directory` (the program directory when empty) into parameter(), or creates it
// with the defaults when it is missing. Returns 1 on success, 0 when the file cannot be created or a
// program, form or picture directory cannot be entered (a warning box names it). A program directory with
// a drive letter that is not found here (a file from a Windows installation) becomes `directory`. Lines
// that are missing or hold no number keep their defaults, and one message lists them.
int ParameterLesen(const std::filesystem::path& directory = {});

// Writes parameter() into ProgrammVerzeichnis/RURUVER.SYS; 1, or 0 when the file cannot be written.
int ParameterSchreiben();

// Removes one trailing '\' or '/'.
std::string withoutTrailingSeparator(std::string dir);

// The directory a settings text names, resolved against `base`; empty when it does not exist or is not
// a directory.
std::filesystem::path resolveDirectory(const std::string& dir, const std::filesystem::path& base);

} // namespace host
