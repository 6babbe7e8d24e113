// CAD-Script drawings: the reader of the text format, the values of its fields, measuring, the scale, the
// mappings onto a device and the drawing of lines, arcs and texts.
#pragma once

#include "platform/canvas/canvas.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// `Rundung`: rounds in two steps, each half away from zero: x * 10 to a whole number, then that * 0.1.
double Rundung(double x);
// trunc(Rundung(x)) as a device coordinate, held within +-1e9 (NaN gives 0).
int deviceUnits(double x);

// One record line of a script.
struct CadRecord {
    // Points: "POINT" and "POINTS", one record.
    enum class Kind { Line, Arc, Attrib, Text, Points, EllipticArc };
    Kind kind = Kind::Line;
    int line = 0;                    // 1-based line number in the file
    std::vector<std::string> fields; // from column 9, comma-separated, up to the first empty field (at most 12)
};

// The first window line ("WD w h ox oy i1 i2"): the four value words as they stand and the two integers
// (0 when absent).
struct CadWindowLine {
    std::vector<std::string> values;
    int i1 = 0;
    int i2 = 0;
    int line = 0;
};

// A comment line ('#' in column 1) outside a text block, as it stands.
struct CadComment {
    int line = 0;
    std::string text;
};

// A script file read into its parts. Lines longer than 254 bytes are cut there; any bytes are taken.
struct CadScript {
    std::optional<double> version; // the leading number of the header's second word
    std::optional<CadWindowLine> window;
    std::vector<int> windowLines;   // the line numbers of every "WD" line
    std::vector<CadRecord> records; // "TEXT" records only inside a text block opened by "ATTRIB"
    std::vector<CadComment> comments;
    // Lines with an unknown keyword or a "TEXT" outside a text block: skipped, the first one kept.
    int formatErrors = 0;
    int firstFormatErrorLine = 0;
};

// Reads a script's text. Never fails: what cannot be read is counted in `formatErrors`.
CadScript parseCadScript(std::string_view text);

// Why a field gave no value.
struct CadProblem {
    int line = 0;
    std::string text; // the message of the first failure
};

// Reads numeric fields: a number, else the short name of a variable of the open form (the `Wert` of its
// first value record), else an expression of the formula language. Messages that the evaluator would show
// are collected instead, so a drawing reports once.
class CadValueReader {
public:
    CadValueReader();
    ~CadValueReader();
    CadValueReader(const CadValueReader&) = delete;
    CadValueReader& operator=(const CadValueReader&) = delete;

    enum class Mode { NumberNameOrExpression, NumberOrName };
    // The value of a field (trimmed to its first blank-separated word); nothing, with the problem noted,
    // when it has none or is not a finite number.
    std::optional<double> read(std::string_view field, int line, Mode mode = Mode::NumberNameOrExpression);

    int problemCount() const { return problemCount_; }
    const std::optional<CadProblem>& firstProblem() const { return first_; }
    void noteProblem(int line, std::string text);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    int problemCount_ = 0;
    std::optional<CadProblem> first_;
};

// What measuring a script gives: `result` 1 when the file names its own window, 0 when the stored window
// is to be used, -1 when the file cannot be read.
struct CadMeasure {
    int result = 0;
    int w = 0, h = 0, ox = 0, oy = 0;
    bool stretch = false;
    double extent = 0;
};

// `CadScriptVermessen` over a script that was read.
CadMeasure CadScriptVermessen(const CadScript& script, CadValueReader& values);

// The scale s of a drawing: trunc(32000 / extent), or by the larger of w and h when there is no extent.
double cadScale(const CadMeasure& measure);

// How CAD points become logical units: multiplied by the scale (screen and print, under a mapping mode the
// caller sets), or mapped directly onto a rectangle (metafiles).
struct CadMapping {
    double scale = 1;
    bool direct = false;
    double left = 0, bottom = 0, ox = 0, oy = 0, sy = 0; // direct mapping: sx is `scale`

    platform::canvas::Point point(double x, double y) const;
    int length(double value) const { return deviceUnits(value * scale); }
};

// `CadScriptZeichnen` over a script that was read: draws its records with `mapping`. A record whose values
// cannot all be read is skipped and noted in `values`; lines of an unknown kind were skipped by the reader.
void CadScriptZeichnen(platform::canvas::Canvas& canvas, const CadScript& script, const CadMapping& mapping,
                       CadValueReader& values);

// The device's mapping of the screen and print (anisotropic with stretch, else isotropic): window extent
// (q + q / W, p + p / H), viewport extent (W, -H), viewport origin as given. False (nothing set) when the
// client size or the window is empty.
struct CadViewport {
    int w = 0, h = 0;    // the CAD window
    double q = 0, p = 0; // the window extent before the enlargement
    platform::canvas::Size client;
    platform::canvas::Point origin;
    bool stretch = false;
};
bool setCadViewport(platform::canvas::Canvas& canvas, const CadViewport& viewport);

} // namespace host
