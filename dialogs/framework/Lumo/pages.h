// The belt-length program's pages and their sequence: layout, diameters, given value and idler, results; and the
// files a run leaves (the drive drawing, the completion marker).
#pragma once

#include "dialog_ids/ResultatDlg.h"
#include "dialog_ids/TriebartDlg.h"
#include "dialogs/framework/Lumo/page_logic.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string>

namespace dialogs::framework {
class FormData;
}

namespace lumo {

// Buttons of every page (the same ids on each) and the frame of the pictures.
using dialog_ids::resultatdlg::kEndButton;
using dialog_ids::triebartdlg::kCancelButton;
using dialog_ids::triebartdlg::kPictureFrame;
using dialog_ids::triebartdlg::kNextButton;
using dialog_ids::triebartdlg::kBackButton;

// The template file.
platform::ui::ProgramDialogs programDialogs();

// The files of a run under the program's directory. Creating it creates (or empties) `bild\riementmp.cad` and
// keeps it open, so a run that does not finish leaves it empty and `bild\riemen.cad` as it was.
class LaufDateien {
public:
    explicit LaufDateien(std::filesystem::path verzeichnis);

    // `resultat\crestil.res`: "ready" without a line end.
    void markerSchreiben() const;
    // Writes the drawing into the temporary file, closes it and copies it over `bild\riemen.cad`. Returns 0, or
    // the system's error code when the copy failed.
    int zeichnungAbschliessen(const std::string& text);

    const std::filesystem::path& verzeichnis() const { return verzeichnis_; }

private:
    std::filesystem::path verzeichnis_;
    std::filesystem::path temporaer_;
    bool created_ = false; // the temporary file could be made
};

// One run of the pages.
struct Lauf {
    LaengenDaten daten;
    TriebGeometrie geometrie;
    int naechsteSeite = kSeiteTriebart;
    LaufDateien* dateien = nullptr;
    dialogs::framework::FormData* form = nullptr;
};

// Shows the pages until the run ends; returns the end code (kEndeAbbruch or kEndeFertig). The finish button of
// the results page writes the drawing, the form's values and the marker.
int SeitenAblauf(Lauf& lauf);

} // namespace lumo
