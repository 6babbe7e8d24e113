// CAD exports of a CAD-Script with the current values of the open form: the MegaCAD file (CDL) and the DXF
// drawing (version AC1004). The writers build the whole text; the file is replaced only when it is complete.
#pragma once

#include "host/draw/cad_script.h"

#include <string>
#include <string_view>

namespace host {

enum class CadFormat { MegaCad, Dxf };

// What a writer made of a script. A format error (an unknown keyword, a "TEXT" outside a text block, for the
// DXF also a "WD" line after line 2) stops the export: `text` is then empty.
struct CadExportText {
    std::string text; // lines end with CR LF
    int formatErrorLine = 0;
    // A field that is neither a number nor the short name of a variable with a value ends its record's field
    // list there; the first such line and field, and how many records lost fields.
    int unreadLine = 0;
    std::string unreadField;
    int unreadRecords = 0;
};

// The CDL text of a script: comments copied, "WD" lines dropped, one line per record, and the EINFO block with
// `title` unless it is empty.
CadExportText cdlAusScript(const CadScript& script, std::string_view title);
// The DXF text of a script: the header (its window from a "WD" line 2), the tables, and LINE, TRACE, ARC and TEXT
// entities.
CadExportText dxfAusScript(const CadScript& script);

// The DXF writers. Reals are written "%.4lf" in the C locale.
struct DxfPen {
    int lineType = 0; // 2 HIDDEN, 3 DASHDOT, any other CONTINUOUS
    int layer = 0;
    int colour = 0;
};
// HEADER, TABLES and BLOCKS with the window corners (w1, w2) and (w3, w4), up to the ENTITIES opening.
void DxfKopfSchreiben(std::string& out, double w1, double w2, double w3, double w4);
// A LINE, or a TRACE of that width when it is above 1.
void DxfStreckeSchreiben(std::string& out, double x1, double y1, double x2, double y2, double width, const DxfPen& pen);
void DxfBogenSchreiben(std::string& out, double x, double y, double r, double a1, double a2, const DxfPen& pen);
void DxfTextSchreiben(std::string& out, double x, double y, int layer, int height, std::string_view text, int colour);
// The end of ENTITIES and "EOF".
void DxfEndeSchreiben(std::string& out);

// The output name of an export: the script's picture-directory name with its last three characters replaced by
// "CDL" or "DXF".
std::string cadExportName(std::string_view scriptName, CadFormat format);

// One export to write.
struct CadExportRequest {
    std::string scriptName; // as the form names it (a bare name lies in the picture directory)
    CadFormat format = CadFormat::MegaCad;
    std::string output; // a Windows-style path; empty: cadExportName
    std::string title;  // MegaCAD only: the EINFO block's title
};

// Reads the script (the DXF export takes the ".CAD" twin of the name first), converts it and replaces the output
// with the complete text. 1 when written (a field without value is reported after the file was written); 0 after
// "File cannot be loaded!" (script or output) or "Incorrect Bitmap format!" naming the line, with no file changed.
int writeCadExport(const CadExportRequest& request);

} // namespace host
