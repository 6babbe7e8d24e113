// CAD exports: the CDL and DXF writers and the export of a script file.
#include "host/draw/cad_export.h"

#include "host/draw/draw_services.h"
#include "host/draw/picture_files.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>
#include <optional>
#include <vector>
#include <system_error>

namespace host {
namespace {

// π, for turning the script's angles from degrees into radians.
constexpr double kPi = 3.14159265358979323846;

// The format attribute lets the compiler check each call's arguments against its printf-style
// format, as the writers pass doubles with "%lf" and ints with "%d".
void put(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void put(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out += platform::vformatC(format, args);
    va_end(args);
}

// Group code and value lines.
void group(std::string& out, std::string_view code, std::string_view value) {
    // A DXF group is two CR LF lines, the code and then the value: group(out, "  0", "SECTION")
    // appends "  0\r\nSECTION\r\n". The code strings carry their own padding.
    out.append(code).append("\r\n").append(value).append("\r\n");
}
void groupReal(std::string& out, std::string_view code, double value) {
    // Reals get four decimals, so 1.5 is written "1.5000".
    group(out, code, platform::formatC("%.4lf", value));
}
void groupInt(std::string& out, std::string_view code, int value) {
    group(out, code, platform::formatC("%d", value));
}

// Non-finite values give 0; others are cut toward zero and clamped to ±2147483647, so the cast
// cannot overflow: -2.7 gives -2, 1e12 gives 2147483647.
int integerOf(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483647.0, 2147483647.0));
}

// Reads the fields of the exports: a number or the short name of a variable with a value; notes the first
// field that is neither.
class ExportFields {
public:
    explicit ExportFields(CadExportText& result) : result_(result) {}

    // A failure is counted once per line, because lastUnreadLine_ remembers the last failing line.
    // Only the very first failure stores its line and field text, so the report names the earliest
    // record that lost fields.
    std::optional<double> read(const CadRecord& record, std::size_t k) {
        // NumberOrName never evaluates an expression, and the reader notes no problem of its own
        // in this mode; this class does all the reporting.
        auto value = values_.read(record.fields[k], record.line, CadValueReader::Mode::NumberOrName);
        if (!value && record.line != lastUnreadLine_) {
            lastUnreadLine_ = record.line;
            if (result_.unreadRecords++ == 0) {
                result_.unreadLine = record.line;
                result_.unreadField = record.fields[k];
            }
        }
        return value;
    }

private:
    CadValueReader values_;
    CadExportText& result_;
    int lastUnreadLine_ = 0;
};

// The keyword column is eight characters wide, padded with blanks, to match the parser, which
// reads fields from column 9 on. Both "POINT" and "POINTS" records come out as POINT.
const char* cdlKeyword(CadRecord::Kind kind) {
    switch (kind) {
    case CadRecord::Kind::Line:
        return "LINE    ";
    case CadRecord::Kind::Arc:
        return "ARC     ";
    case CadRecord::Kind::Attrib:
        return "ATTRIB  ";
    case CadRecord::Kind::Text:
        return "TEXT    ";
    case CadRecord::Kind::Points:
        return "POINT   ";
    case CadRecord::Kind::EllipticArc:
        return "EL-ARC  ";
    }
    return "";
}

// How many leading fields a CDL line writes with eight decimals; the rest are rounded to whole numbers.
std::size_t cdlRealFields(CadRecord::Kind kind) {
    // Example: an ARC with seven fields writes six of them with eight decimals, and the seventh,
    // say 2.6, as "3,".
    switch (kind) {
    case CadRecord::Kind::Arc:
        return 6;
    case CadRecord::Kind::EllipticArc:
        return 8;
    case CadRecord::Kind::Attrib:
        return 12;
    default:
        return 3;
    }
}

// The values a "LINE" keeps from the "LINE" before: x, y, z, length, angle, slope, then fields 7 to 12.
struct CdlLine {
    // These values persist over every LINE of one export, because cdlAusScript passes a single
    // CdlLine to all of them.
    double reals[6] = {0, 0, 0, 0, 0, 0};
    int integers[6] = {0, 0, 0, 0, 0, 0};
};

// Reads fields until the first one without value; the fields left unread keep the preceding LINE's
// values, so a short LINE continues the one before. The end point is derived from length and
// angles: x 0, y 0, z 0, length 10, angle 90 and slope 0 give an end near (0, 10, 0).
void cdlLine(std::string& out, const CadRecord& record, CdlLine& kept, ExportFields& fields) {
    for (std::size_t k = 0; k < record.fields.size(); ++k) {
        const auto value = fields.read(record, k);
        if (!value)
            break;
        if (k < 6) {
            kept.reals[k] = *value;
            continue;
        }
        // Fields 7 to 12 are truncated, not rounded, so 3.9 stores 3.
        kept.integers[k - 6] = integerOf(*value);
        // The colour is field 7 until field 8 gives its own.
        if (k == 6)
            kept.integers[1] = kept.integers[0];
    }
    const double degrees = kPi / 180.0;
    const double* v = kept.reals;
    const int* n = kept.integers;
    put(out, "LINE    %1.8lf, %1.8lf, %1.8lf, %1.8lf, %1.8lf, %1.8lf, %d,%d,%d,%d,%d,%d,1\r\n", v[0], v[1], v[2],
        v[0] + v[3] * std::cos(v[4] * degrees), v[1] + v[3] * std::sin(v[4] * degrees),
        v[2] + v[3] * std::sin(v[5] * degrees), n[0], n[1], n[2], n[3], n[4], n[5]);
}

// Non-LINE records write only the values read for them; nothing carries over between these
// records. Reading stops at the first field without value, so the line ends early but still gets
// its closing 1.
void cdlRecord(std::string& out, const CadRecord& record, ExportFields& fields) {
    out += cdlKeyword(record.kind);
    const std::size_t reals = cdlRealFields(record.kind);
    for (std::size_t k = 0; k < record.fields.size(); ++k) {
        // The sixth field of a TEXT is the text itself. It is copied as written and never looked
        // up as a number or name.
        if (record.kind == CadRecord::Kind::Text && k == 5) {
            out += record.fields[k] + ",";
            continue;
        }
        const auto value = fields.read(record, k);
        if (!value)
            break;
        // "%1.lf" has precision zero, so fields past the real count are rounded to whole numbers.
        // Real fields are followed by a blank; the whole-number ones are not.
        put(out, k < reals ? "%1.8lf, " : "%1.lf,", *value);
    }
    out += "1\r\n";
}

// The values the DXF entities keep from record to record.
struct DxfState {
    // One state serves LINE, ARC and TEXT alike, so a field that a record leaves out keeps the
    // value from the previous record of any of these kinds. v4 to v6 change meaning with the kind:
    // for LINE they are length and angle, for ARC the radius and its two angles, and for TEXT v4
    // is the fifth field.
    double x = 0, y = 0, v4 = 0, v5 = 0, v6 = 0, width = 0;
    DxfPen pen;
    // Only ATTRIB records set this, and every later TEXT uses it.
    int textHeight = 0;
};

// Reads a "LINE", "ARC" or "TEXT" record into the state, up to its first field without value.
void readDxfFields(const CadRecord& record, DxfState& s, ExportFields& fields) {
    const bool text = record.kind == CadRecord::Kind::Text;
    // Fields that the DXF does not use (the third, tenth and twelfth, and the fourth of a TEXT)
    // are still read, so one of them without value also ends the record.
    for (std::size_t k = 0; k < record.fields.size(); ++k) {
        if (text && k == 5)
            continue;
        const auto value = fields.read(record, k);
        if (!value)
            return;
        switch (k) {
        case 0:
            s.x = *value;
            break;
        case 1:
            s.y = *value;
            break;
        case 3:
            if (!text)
                s.v4 = *value;
            break;
        case 4:
            (text ? s.v4 : s.v5) = *value;
            break;
        case 5:
            s.v6 = *value;
            break;
        case 6:
            // The seventh field sets both line type and colour; an eighth field then overrides the
            // colour.
            s.pen.lineType = integerOf(*value);
            s.pen.colour = s.pen.lineType;
            break;
        case 7:
            s.pen.colour = integerOf(*value);
            break;
        case 8:
            s.pen.layer = integerOf(*value);
            break;
        case 10:
            s.width = *value;
            break;
        default:
            break;
        }
    }
}

const char* dxfLineType(int lineType) {
    switch (lineType) {
    case 2:
        return "HIDDEN";
    case 3:
        return "DASHDOT";
    default:
        return "CONTINUOUS";
    }
}

// The head of an entity: its kind, layer, line type (when it has one) and colour.
enum class WithLineType { No, Yes };
// TRACE and TEXT entities are written without line type; LINE and ARC carry one.
void entityHead(std::string& out, const char* kind, const DxfPen& pen, WithLineType lineType) {
    group(out, "  0", kind);
    groupInt(out, "  8", pen.layer);
    if (lineType == WithLineType::Yes)
        group(out, "  6", dxfLineType(pen.lineType));
    groupInt(out, "  62", pen.colour);
}

// Each " 70" count equals the number of entries that follow it: three line types, four layers, one
// style and no views. In a line type, " 73" counts its dashes and " 40" is the sum of their
// absolute lengths: 0.25 + 0.125 = 0.375 for HIDDEN, and 0.5 + 0.25 + 0 + 0.25 = 1.0 for DASHDOT.
void dxfTables(std::string& out) {
    group(out, "  0", "SECTION");
    group(out, "  2", "TABLES");
    group(out, "  0", "TABLE");
    group(out, "  2", "LTYPE");
    group(out, " 70", "     3");
    struct LineType {
        const char* name;
        const char* text;
        const char* count;
        const char* length;
        std::vector<const char*> dashes;
    };
    const LineType lineTypes[] = {
        {"CONTINUOUS", "Solid Line", "     0", "0.0", {}},
        {"HIDDEN", "- - - - - - - - - - - - - - - - - - - -", "     2", "0.375", {"0.25", "-0.125"}},
        {"DASHDOT", "--.--.--.--.--.--.--.--.--.--.--.--.--", "     4", "1.0", {"0.5", "-0.25", "0.0", "-0.25"}},
    };
    for (const LineType& type : lineTypes) {
        group(out, "  0", "LTYPE");
        group(out, "  2", type.name);
        group(out, " 70", "    64");
        group(out, "  3", type.text);
        group(out, " 72", "    65");
        group(out, " 73", type.count);
        group(out, " 40", type.length);
        for (const char* dash : type.dashes)
            group(out, " 49", dash);
    }
    group(out, "  0", "ENDTAB");

    group(out, "  0", "TABLE");
    group(out, "  2", "LAYER");
    group(out, " 70", "     4");
    struct Layer {
        const char *name, *flags, *colour, *lineType;
    };
    const Layer layers[] = {{"0", "     0", "     7", "CONTINUOUS"},
                            {"1", "    64", "     1", "HIDDEN"},
                            {"2", "    64", "     6", "DASHDOT"},
                            {"3", "    64", "     5", "CONTINUOUS"}};
    for (const Layer& layer : layers) {
        group(out, "  0", "LAYER");
        group(out, "  2", layer.name);
        group(out, " 70", layer.flags);
        group(out, " 62", layer.colour);
        group(out, "  6", layer.lineType);
    }
    group(out, "  0", "ENDTAB");

    group(out, "  0", "TABLE");
    group(out, "  2", "STYLE");
    group(out, " 70", "     1");
    group(out, "  0", "STYLE");
    group(out, "  2", "STANDARD");
    group(out, " 70", "    64");
    group(out, " 40", "0.0");
    group(out, " 41", "1.0");
    group(out, " 50", "0.0");
    group(out, " 71", "     0");
    group(out, " 42", "0.2");
    group(out, "  3", "TXT");
    group(out, "  4", "");
    group(out, "  0", "ENDTAB");

    group(out, "  0", "TABLE");
    group(out, "  2", "VIEW");
    group(out, " 70", "     0");
    group(out, "  0", "ENDTAB");
    group(out, "  0", "ENDSEC");
}

} // namespace

// A format error stops the export before anything is written, so text stays empty and only
// formatErrorLine is set. Each comment is copied in front of the first record whose line follows
// it. Window lines are not records, so they are left out.
CadExportText cdlAusScript(const CadScript& script, std::string_view title) {
    CadExportText result;
    if (script.formatErrors > 0) {
        result.formatErrorLine = script.firstFormatErrorLine;
        return result;
    }
    ExportFields fields(result);
    CdlLine kept;
    std::string& out = result.text;
    auto comment = script.comments.begin();
    // The parser stores comments in ascending line order, so one iterator shared over all records
    // copies each comment exactly once.
    auto commentsBefore = [&](int line) {
        for (; comment != script.comments.end() && comment->line < line; ++comment)
            out += comment->text + "\r\n";
    };
    for (const CadRecord& record : script.records) {
        commentsBefore(record.line);
        if (record.kind == CadRecord::Kind::Line)
            cdlLine(out, record, kept, fields);
        else
            cdlRecord(out, record, fields);
    }
    commentsBefore(std::numeric_limits<int>::max());
    if (!title.empty()) {
        out += "EINFO   1\r\n........<MegaGenEditInfo>\r\n........<1000>\r\n";
        out += "........<" + std::string(title) + ">\r\n........<Rechnova>\r\n";
    }
    return result;
}

// The checks come first: a format error, or a window line on any line but 2, returns with empty
// text. After that come the header with the window, the entities in record order, and the closing
// sections.
CadExportText dxfAusScript(const CadScript& script) {
    CadExportText result;
    if (script.formatErrors > 0) {
        result.formatErrorLine = script.firstFormatErrorLine;
        return result;
    }
    // Only a window line that is line 2 gives the header its window; any other "WD" line is a format error.
    for (int line : script.windowLines) {
        if (line != 2) {
            result.formatErrorLine = line;
            return result;
        }
    }
    ExportFields fields(result);
    double corners[4] = {0, 0, 0, 0};
    if (script.window && script.window->line == 2) {
        double window[4] = {0, 0, 0, 0}; // w, h, ox, oy
        CadRecord wd{.line = 2, .fields = script.window->values};
        for (std::size_t k = 0; k < wd.fields.size() && k < 4; ++k) {
            const auto value = fields.read(wd, k);
            if (!value)
                break;
            window[k] = *value;
        }
        // The reference point is where the CAD origin lies from the window's lower left corner.
        corners[0] = -window[2];
        corners[1] = -window[3];
        // Example: width 200, height 100 and origin 20 and 10 give the corners (-20, -10) and
        // (180, 90).
        corners[2] = window[0] - window[2];
        corners[3] = window[1] - window[3];
    }
    std::string& out = result.text;
    DxfKopfSchreiben(out, corners[0], corners[1], corners[2], corners[3]);
    DxfState s;
    const double degrees = kPi / 180.0;
    for (const CadRecord& record : script.records) {
        switch (record.kind) {
        case CadRecord::Kind::Line:
            readDxfFields(record, s, fields);
            // A LINE's end point is its start plus the length v4 at the angle v5 in degrees; v6 is
            // read but not used for a line.
            DxfStreckeSchreiben(out, s.x, s.y, s.x + s.v4 * std::cos(s.v5 * degrees),
                                s.y + s.v4 * std::sin(s.v5 * degrees), s.width, s.pen);
            break;
        case CadRecord::Kind::Arc:
            readDxfFields(record, s, fields);
            DxfBogenSchreiben(out, s.x, s.y, s.v4, s.v5, s.v6, s.pen);
            break;
        case CadRecord::Kind::Attrib:
            // The first two ATTRIB fields are not read. From the third on, fields are read up to
            // the first one without value, and only the fourth sets the text height, truncated.
            for (std::size_t k = 2; k < record.fields.size(); ++k) {
                const auto value = fields.read(record, k);
                if (!value)
                    break;
                if (k == 3)
                    s.textHeight = integerOf(*value);
            }
            break;
        case CadRecord::Kind::Text: {
            readDxfFields(record, s, fields);
            const std::string text = record.fields.size() > 5 ? record.fields[5] : std::string();
            DxfTextSchreiben(out, s.x, s.y, s.pen.layer, s.textHeight, text, s.pen.colour);
            break;
        }
        // Point and elliptic-arc records have no DXF entity and are left out; the CDL export keeps
        // them.
        case CadRecord::Kind::Points:
        case CadRecord::Kind::EllipticArc:
            break;
        }
    }
    DxfEndeSchreiben(out);
    return result;
}

// Must open the document: it writes HEADER, TABLES and an empty BLOCKS section, then leaves
// ENTITIES open for the entity writers until DxfEndeSchreiben closes it.
void DxfKopfSchreiben(std::string& out, double w1, double w2, double w3, double w4) {
    group(out, "  0", "SECTION");
    group(out, "  2", "HEADER");
    group(out, "  9", "$ACADVER");
    group(out, "  1", "AC1004");
    group(out, "  9", "$ANGBASE");
    group(out, " 50", "0.0");
    group(out, "  9", "$ANGDIR");
    group(out, " 70", "     0");
    group(out, "  9", "$AXISUNIT");
    group(out, " 10", "0.0");
    group(out, " 20", "0.0");
    group(out, "  9", "$CLAYER");
    group(out, "  8", "0");
    auto corner = [&](const char* name, double x, double y) {
        group(out, "  9", name);
        groupReal(out, " 10", x);
        groupReal(out, " 20", y);
    };
    corner("$EXTMAX", w3, w4);
    corner("$EXTMIN", w1, w2);
    corner("$LIMMAX", w3, w4);
    corner("$LIMMIN", w1, w2);
    group(out, "  9", "$LTSCALE");
    // The line-type scale is 5 percent of the window width: corners -20 and 180 give 10.0000.
    groupReal(out, " 40", 0.05 * (w3 - w1));
    group(out, "  9", "$QTEXTMODE");
    group(out, " 70", "     0");
    group(out, "  9", "$REGENMODE");
    group(out, " 70", "     1");
    group(out, "  9", "$TEXTSIZE");
    group(out, " 40", "0.2");
    group(out, "  9", "$TEXTSTYLE");
    group(out, "  7", "STANDARD");
    group(out, "  9", "$THICKNESS");
    group(out, " 40", "0.0");
    // Half the window's width and height: the corners (-20, -10) and (180, 90) give (100, 50).
    corner("$VIEWCTR", 0.5 * (w3 - w1), 0.5 * (w4 - w2));
    group(out, "  9", "$VIEWDIR");
    group(out, " 10", "0.0");
    group(out, " 20", "0.0");
    group(out, " 30", "1.0");
    group(out, "  9", "$VIEWSIZE");
    groupReal(out, " 40", w4 - w2);
    group(out, "  0", "ENDSEC");
    dxfTables(out);
    group(out, "  0", "SECTION");
    group(out, "  2", "BLOCKS");
    group(out, "  0", "ENDSEC");
    group(out, "  0", "SECTION");
    group(out, "  2", "ENTITIES");
}

// Widths up to 1 give a plain LINE with its line type. A wider segment becomes a TRACE: its four
// corners are the two ends shifted by half the width across the segment, along the angle phi. A
// vertical segment takes phi as π/2, which avoids the division by zero.
void DxfStreckeSchreiben(std::string& out, double x1, double y1, double x2, double y2, double width,
                         const DxfPen& pen) {
    if (width > 1) {
        const double phi = x2 == x1 ? kPi / 2 : std::atan((y2 - y1) / (x2 - x1));
        const double t = width / 2 * std::sin(phi);
        const double r = width / 2 * std::cos(phi);
        // Example: from (0, 0) to (10, 0) with width 4, phi is 0, t is 0 and r is 2, giving the
        // corners (0, 2), (10, 2), (0, -2) and (10, -2).
        entityHead(out, "TRACE", pen, WithLineType::No);
        groupReal(out, " 10", x1 - t);
        groupReal(out, " 20", y1 + r);
        groupReal(out, " 11", x2 - t);
        groupReal(out, " 21", y2 + r);
        groupReal(out, " 12", x1 + t);
        groupReal(out, " 22", y1 - r);
        groupReal(out, " 13", x2 + t);
        groupReal(out, " 23", y2 - r);
        return;
    }
    entityHead(out, "LINE", pen, WithLineType::Yes);
    groupReal(out, " 10", x1);
    groupReal(out, " 20", y1);
    groupReal(out, " 11", x2);
    groupReal(out, " 21", y2);
}

void DxfBogenSchreiben(std::string& out, double x, double y, double r, double a1, double a2, const DxfPen& pen) {
    entityHead(out, "ARC", pen, WithLineType::Yes);
    groupReal(out, " 10", x);
    groupReal(out, " 20", y);
    groupReal(out, " 40", r);
    groupReal(out, " 50", a1);
    groupReal(out, " 51", a2);
}

void DxfTextSchreiben(std::string& out, double x, double y, int layer, int height, std::string_view text,
                      int colour) {
    // A text's pen has no line type, and its height is written as an integer.
    entityHead(out, "TEXT", {.layer = layer, .colour = colour}, WithLineType::No);
    groupReal(out, " 10", x);
    groupReal(out, " 20", y);
    groupInt(out, " 40", height);
    group(out, "  1", text);
}

void DxfEndeSchreiben(std::string& out) {
    group(out, "  0", "ENDSEC");
    group(out, "  0", "EOF");
}

std::string cadExportName(std::string_view scriptName, CadFormat format) {
    return platform::replaceLastThree(bildDateiPfad(scriptName), format == CadFormat::Dxf ? "DXF" : "CDL");
}

namespace {

// The script file an export reads: for the DXF its ".CAD" twin when that exists.
std::optional<std::filesystem::path> exportSource(const std::string& path, CadFormat format) {
    // Relative names are resolved against the program directory from the settings. For the DXF, a
    // twin that exists as a regular file wins. Otherwise the name itself must be a regular file,
    // or there is no source.
    const std::filesystem::path base = settingsProgramDirectory();
    if (format == CadFormat::Dxf) {
        const auto twin = platform::resolveExisting(platform::replaceLastThree(path, "CAD"), base);
        if (twin && std::filesystem::is_regular_file(*twin))
            return twin.value();
    }
    const auto file = platform::resolveExisting(path, base);
    if (!file || !std::filesystem::is_regular_file(*file))
        return std::nullopt;
    return file.value();
}

// Any error from the comparison counts as different, so an output that does not exist yet is never
// taken for the source.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace

int writeCadExport(const CadExportRequest& request) {
    const std::string notLoaded = programText(197, "File cannot be loaded!");
    const std::string scriptPath = bildDateiPfad(request.scriptName);
    const auto source = exportSource(scriptPath, request.format);
    // A missing source and a failed read take the same path: both report the script name with
    // "File cannot be loaded!".
    const auto bytes = source ? platform::readFileBytes(*source) : platform::Result<std::string>(platform::Error{""});
    if (!bytes) {
        ShowError(scriptPath + "\n" + notLoaded);
        return 0;
    }
    // The whole text is built in memory before the output is touched, so a format error leaves any
    // earlier export as it was.
    const CadScript script = parseCadScript(*bytes);
    const CadExportText made =
        request.format == CadFormat::Dxf ? dxfAusScript(script) : cdlAusScript(script, request.title);
    if (made.formatErrorLine != 0) {
        ShowError(scriptPath + "\nLine " + std::to_string(made.formatErrorLine) + ": " +
                  programText(206, "Incorrect Bitmap format!"));
        return 0;
    }
    const std::string outputName =
        request.output.empty() ? cadExportName(request.scriptName, request.format) : request.output;
    const std::filesystem::path output = platform::resolveForWrite(outputName, settingsProgramDirectory());
    // A script whose name already ends like its export would be overwritten by it.
    if (sameFile(output, *source)) {
        ShowError(outputName + "\n" + notLoaded);
        return 0;
    }
    // The output is replaced only with the complete text. When that fails, the platform's error
    // text is added to the message.
    if (const platform::Status written = platform::writeFileAtomically(output, made.text); !written) {
        ShowError(outputName + "\n" + notLoaded + "\n" + written.error());
        return 0;
    }
    // Unread fields do not stop the export. The file is already written, the message names the
    // first record that lost fields and counts the rest, and the result stays 1.
    if (made.unreadRecords > 0) {
        std::string text = scriptPath + "\nLine " + std::to_string(made.unreadLine) + ": \"" + made.unreadField +
                           "\" is neither a number nor a variable with a value; the record was exported without "
                           "it and the fields after it.";
        if (made.unreadRecords > 1) {
            text += "\n" + std::to_string(made.unreadRecords - 1) + " more records lost fields.";
        }
        ShowError(text);
    }
    return 1;
}

} // namespace host
