// CAD-Script: reading the text format, the values of its fields, measuring and drawing.
#include "host/draw/cad_script.h"

#include "host/draw/text_objects.h"
#include "host/model/form_document.h"
#include "host/model/form_tables.h"
#include "host/model/formula_expression.h"
#include "host/model/formula_store_adapter.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/text_lines.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

using namespace platform::canvas;

// Every line is cut to 254 bytes before it is parsed, so fields past that point are dropped
// without a format error.
constexpr std::size_t kMaxLineBytes = 254;
// Bounds truncated(), so that results stay far from the int range.
constexpr double kDeviceLimit = 1e9;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The first blank-separated word of a text and where it ends.
std::string_view firstWord(std::string_view text, std::size_t* end = nullptr) {
    // Example: "  LINE  1,2" gives "LINE", with end 6.
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    std::size_t stop = start;
    while (stop < text.size() && !isBlank(text[stop]))
        ++stop;
    if (end)
        *end = stop;
    return text.substr(start, stop - start);
}

// The blank-separated words of a text.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    while (true) {
        std::size_t end = 0;
        const std::string_view word = firstWord(text, &end);
        if (word.empty())
            return out;
        out.push_back(word);
        text.remove_prefix(end);
    }
}

// The comma-separated fields from column 9 up to the first empty one.
std::vector<std::string> recordFields(std::string_view line, std::size_t maxFields) {
    // Fields start after the eight-byte keyword column. An empty field ends the list, so "1,,3"
    // gives only "1", and a trailing comma adds nothing. Blanks stay inside a field; read() trims
    // them by taking only the first word.
    std::vector<std::string> fields;
    if (line.size() <= 8)
        return fields;
    std::string_view rest = line.substr(8);
    while (fields.size() < maxFields) {
        const std::size_t comma = rest.find(',');
        const std::string_view field = rest.substr(0, comma);
        if (field.empty())
            break;
        fields.emplace_back(field);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return fields;
}

// The header's version is the number at the start of its second word; a non-finite number counts
// as none.
std::optional<double> leadingNumber(std::string_view word) {
    const auto parsed = platform::parseNumberPrefix(word);
    if (!parsed || !std::isfinite(parsed->value))
        return std::nullopt;
    return parsed->value;
}

// Non-finite values give 0; others are cut toward zero within ±1e9, so 2.9 gives 2 and -2.9 gives
// -2.
int truncated(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -kDeviceLimit, kDeviceLimit));
}

// The six umlauts of the DOS code page in their Windows-1252 codes.
std::string oemToAnsiUmlauts(std::string text) {
    for (char& c : text) {
        switch (static_cast<unsigned char>(c)) {
        case 0x84:
            c = char(0xE4);
            break;
        case 0x94:
            c = char(0xF6);
            break;
        case 0x81:
            c = char(0xFC);
            break;
        case 0x8E:
            c = char(0xC4);
            break;
        case 0x99:
            c = char(0xD6);
            break;
        case 0x9A:
            c = char(0xDC);
            break;
        default:
            break;
        }
    }
    return text;
}

// Keeps what the evaluator would show, so that a drawing reports once.
class CollectingMessages final : public common::MessageSink {
public:
    common::MessageAnswer ask(std::string_view text, const common::Caption&, common::MessageButtons,
                              common::MessageIcon) override {
        last = text;
        return common::MessageAnswer::Ok;
    }
    void showError(std::string_view text, const common::Caption&) override { last = text; }
    std::string last;
};

} // namespace

// Rounds twice, first to tenths and then to whole numbers: 2.45 becomes 24.5, rounds to 25, scales
// back to 2.5 and rounds to 3, where a single round would give 2.
double Rundung(double x) {
    const double tenths = std::round(x * 10.0);
    return std::round(tenths * 0.1);
}

// Example: deviceUnits(2.45) is 3, and deviceUnits(-2.45) is -3.
int deviceUnits(double x) { return truncated(Rundung(x)); }

CadScript parseCadScript(std::string_view text) {
    CadScript script;
    bool inTextBlock = false;
    int lineNumber = 0;
    auto formatError = [&](int line) {
        if (script.formatErrors++ == 0)
            script.firstFormatErrorLine = line;
    };
    while (!text.empty()) {
        std::string_view line = platform::takeLine(text);
        ++lineNumber;
        line = line.substr(0, kMaxLineBytes);

        if (lineNumber == 1) {
            const auto header = words(line);
            if (header.size() >= 2)
                script.version = leadingNumber(header[1]);
            continue;
        }
        if (!line.empty() && line.front() == '#') {
            if (!inTextBlock)
                script.comments.push_back({lineNumber, std::string(line)});
            continue;
        }
        const std::string_view keyword = firstWord(line);
        // Blank lines are skipped without closing a text block.
        if (keyword.empty())
            continue;
        // The window line is recognised by its first two bytes, so it must start in column 1. A
        // line " WD" reaches the keyword test instead and is a format error.
        if (line.substr(0, 2) == "WD") {
            inTextBlock = false;
            script.windowLines.push_back(lineNumber);
            // Every window line is listed for the DXF check, but only the first one is stored.
            if (script.window)
                continue;
            const auto parts = words(line);
            CadWindowLine window;
            window.line = lineNumber;
            // Words 2 to 5 are the four window values, kept as text to be read later; words 6 and
            // 7 are the integers i1 and i2.
            for (std::size_t k = 1; k < parts.size() && k <= 4; ++k)
                window.values.emplace_back(parts[k]);
            if (parts.size() > 5)
                window.i1 = platform::atoiC(parts[5]);
            if (parts.size() > 6)
                window.i2 = platform::atoiC(parts[6]);
            script.window = std::move(window);
            continue;
        }
        CadRecord record;
        record.line = lineNumber;
        if (keyword == "LINE" || keyword == "ARC") {
            record.kind = keyword == "LINE" ? CadRecord::Kind::Line : CadRecord::Kind::Arc;
            inTextBlock = false;
        } else if (keyword == "ATTRIB") {
            record.kind = CadRecord::Kind::Attrib;
            inTextBlock = true;
        } else if (keyword == "TEXT" && inTextBlock) {
            record.kind = CadRecord::Kind::Text;
        } else if (keyword == "POINT" || keyword == "POINTS" || keyword == "EL-ARC") {
            record.kind = keyword == "EL-ARC" ? CadRecord::Kind::EllipticArc : CadRecord::Kind::Points;
            inTextBlock = false;
        } else {
            inTextBlock = false;
            formatError(lineNumber);
            continue;
        }
        // ATTRIB keeps at most four fields; every other record keeps up to twelve.
        record.fields = recordFields(line, record.kind == CadRecord::Kind::Attrib ? 4 : 12);
        script.records.push_back(std::move(record));
    }
    return script;
}

class CadValueReader::Impl {
public:
    // form is declared before evaluator, so it is built first and already exists when the
    // evaluator is given it.
    Impl() : form(recordStore(), formTables()), evaluator(form) {}
    StoreFormulaForm form;
    ExpressionEvaluator evaluator;
};

CadValueReader::CadValueReader() : impl_(std::make_unique<Impl>()) {}
CadValueReader::~CadValueReader() = default;

// Counts every problem but keeps only the first one, with its line.
void CadValueReader::noteProblem(int line, std::string text) {
    if (problemCount_++ == 0)
        first_ = CadProblem{line, std::move(text)};
}

// Tries, in order, a number, a variable's short name and, unless the mode is NumberOrName, an
// expression. Only the first word of the field counts, so an expression with blanks is cut at the
// first blank.
std::optional<double> CadValueReader::read(std::string_view field, int line, Mode mode) {
    const std::string_view word = firstWord(field);
    if (const auto number = platform::parseNumber(word); number && std::isfinite(*number))
        return *number;
    if (const int variable = impl_->form.variableByShortName(word); variable != 0) {
        const OperandValue operand = impl_->form.operandValue(variable, 0);
        if (operand.found == OperandValue::Found::NoRecord) {
            // An unset variable is noted only in NumberNameOrExpression mode; the read fails in
            // either mode.
            if (mode == Mode::NumberNameOrExpression)
                noteProblem(line, platform::formatC(programText(250, "Variable:%s has no value.").c_str(),
                                                    std::string(word).c_str()));
            return std::nullopt;
        }
        if (!std::isfinite(operand.wert)) {
            if (mode == Mode::NumberNameOrExpression)
                noteProblem(line, std::string(word) + ": not a number");
            return std::nullopt;
        }
        return operand.wert;
    }
    if (mode == Mode::NumberOrName)
        return std::nullopt;

    CollectingMessages collected;
    double value = 0;
    int result = 0;
    {
        // The collecting sink is installed only for this block, so the evaluator's message becomes
        // the problem text.
        const common::ScopedInstall<common::MessageSink> collecting(collected);
        result = impl_->evaluator.AusdruckAuswerten(word, 0, value);
    }
    if (result == 0 && std::isfinite(value))
        return value;
    std::string text = collected.last;
    // When the evaluator reported nothing, the text separates a non-finite result (result 0) from
    // a failed evaluation.
    if (text.empty())
        text = std::string(word) + (result == 0 ? ": not a number" : ": cannot be evaluated");
    noteProblem(line, std::move(text));
    return std::nullopt;
}

// Measures only a script of version 5.1 or later that has a window line. Unreadable window values
// count as 0. When i2 is 1, the extent also covers the LINE and ARC records: each start coordinate
// plus the absolute fourth field. Example: x 10, y -40 and radius 5 raise the extent to at least
// 45.
CadMeasure CadScriptVermessen(const CadScript& script, CadValueReader& values) {
    CadMeasure measure;
    if (!script.version || *script.version < 5.1 || !script.window)
        return measure;
    const CadWindowLine& window = *script.window;
    measure.stretch = window.i1 == 0;
    double v[4] = {0, 0, 0, 0};
    for (std::size_t k = 0; k < window.values.size() && k < 4; ++k)
        v[k] = values.read(window.values[k], window.line).value_or(0.0);
    measure.w = deviceUnits(v[0]);
    measure.h = deviceUnits(v[1]);
    measure.ox = deviceUnits(v[2]);
    measure.oy = deviceUnits(v[3]);
    measure.extent = std::max(std::fabs(v[0]), std::fabs(v[1]));
    if (window.i2 == 1) {
        double x = 0, y = 0, r = 0;
        for (const CadRecord& record : script.records) {
            if (record.kind != CadRecord::Kind::Line && record.kind != CadRecord::Kind::Arc)
                continue;
            // Values a record leaves out keep the previous record's, as in drawing. A record with
            // a field that has no value is skipped whole and changes nothing.
            double next[3] = {x, y, r};
            const std::size_t positions[3] = {0, 1, 3};
            bool ok = true;
            for (int k = 0; k < 3 && ok; ++k) {
                if (positions[k] >= record.fields.size())
                    break;
                const auto value = values.read(record.fields[positions[k]], record.line);
                ok = value.has_value();
                if (ok)
                    next[k] = *value;
            }
            if (!ok)
                continue;
            x = next[0], y = next[1], r = next[2];
            measure.extent = std::max({measure.extent, std::fabs(x) + std::fabs(r), std::fabs(y) + std::fabs(r)});
        }
    }
    // The result is 1 only when width and height are nonzero in device units; a width of 0.04
    // rounds to 0 and fails.
    measure.result = measure.w != 0 && measure.h != 0 ? 1 : 0;
    return measure;
}

// With an extent, the scale maps that extent to about 32000: an extent of 150 gives 213. Otherwise
// it is a power of ten chosen by the larger of w and h: 500 gives 10, and 20 gives 1000.
double cadScale(const CadMeasure& measure) {
    if (measure.extent > 0.000001)
        return std::trunc(32000.0 / measure.extent);
    const int m = std::max(measure.w, measure.h);
    if (m > 3200)
        return 1;
    if (m > 320)
        return 10;
    if (m > 32)
        return 100;
    if (m > 3)
        return 1000;
    return 10000;
}

// Direct mapping adds the origin, scales, and runs y downward from bottom with its own factor sy:
// left 10, ox 5, scale 2 and x 3 give 26. Otherwise the coordinates are only scaled.
Point CadMapping::point(double x, double y) const {
    if (direct)
        return {deviceUnits(left + (x + ox) * scale), deviceUnits(bottom - (y + oy) * sy)};
    return {deviceUnits(x * scale), deviceUnits(y * scale)};
}

namespace {

// The values a drawing carries from record to record.
struct DrawingState {
    double x = 0, y = 0;
    double v4 = 0, v5 = 0, v6 = 0;
    int lineType = 0, colour = 0, width = 0;
    int font = 0;
    std::string text;
    double textHeight = 0;
};

Pen cadPen(const DrawingState& s, const CadMapping& mapping) {
    const Rgb colour = CadFarbe(s.colour);
    // Widths above 1 scale with the mapping, so width 3 at scale 2 gives a pen 6 wide. Smaller
    // widths stay as given, and negative ones become 0.
    if (s.width > 1)
        return {PenStyle::InsideFrame, truncated(s.width * mapping.scale), colour};
    static constexpr PenStyle styles[] = {PenStyle::Solid,      PenStyle::Dash, PenStyle::Dot,        PenStyle::DashDot,
                                          PenStyle::DashDotDot, PenStyle::Null, PenStyle::InsideFrame};
    // Line types outside 1..7 draw solid.
    const PenStyle style = s.lineType >= 1 && s.lineType <= 7 ? styles[s.lineType - 1] : PenStyle::Solid;
    return {style, std::max(s.width, 0), colour};
}

LogFont cadFont(const DrawingState& s, const CadMapping& mapping) {
    // The height is the scaled text height made negative: text height 12 at scale 2 gives -24.
    LogFont font{.height = -truncated(s.textHeight * mapping.scale), .weight = 400};
    font.outPrecision = 3;
    font.clipPrecision = 2;
    font.quality = 1;
    // Font 1 gives Arial, 2 Courier New, 3 a face with the symbol character set, and any other
    // value Times New Roman.
    switch (s.font) {
    case 1:
        font.faceName = "Arial";
        font.pitchAndFamily = kVariablePitch | kFamilySwiss;
        break;
    case 2:
        font.faceName = "Courier New";
        font.pitchAndFamily = kFixedPitch | kFamilyModern;
        break;
    case 3:
        font.faceName = "Ruruver";
        font.charSet = kSymbolCharset;
        font.pitchAndFamily = kFixedPitch | kFamilyModern;
        break;
    default:
        font.faceName = "Times New Roman";
        font.pitchAndFamily = kVariablePitch | kFamilyRoman;
        break;
    }
    return font;
}

// `CadLinieZeichnen`.
void cadLine(Canvas& canvas, const DrawingState& s, const CadMapping& mapping) {
    // 4·atan(1) is π, so v5 is taken in degrees.
    const double radians = s.v5 * (4.0 * std::atan(1.0) / 180.0);
    canvas.selectPen(cadPen(s, mapping));
    const Point from = mapping.point(s.x, s.y);
    const Point to = mapping.point(s.x + s.v4 * std::cos(radians), s.y + s.v4 * std::sin(radians));
    canvas.moveTo(from.x, from.y);
    canvas.lineTo(to.x, to.y);
}

// `CadBogenZeichnen`.
void cadArc(Canvas& canvas, const DrawingState& s, const CadMapping& mapping) {
    const double toRadians = 4.0 * std::atan(1.0) / 180.0;
    const double r = s.v4;
    canvas.selectPen(cadPen(s, mapping));
    // The two opposite corners are sorted into a box, because the mapping may turn y around.
    const Point a = mapping.point(s.x - r, s.y - r);
    const Point b = mapping.point(s.x + r, s.y + r);
    const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // The start and end points lie on the circle at the angles v5 and v6.
    const Point start = mapping.point(s.x + r * std::cos(s.v5 * toRadians), s.y + r * std::sin(s.v5 * toRadians));
    const Point end = mapping.point(s.x + r * std::cos(s.v6 * toRadians), s.y + r * std::sin(s.v6 * toRadians));
    canvas.arc(box, start, end);
}

// `CadTextZeichnen`.
void cadText(Canvas& canvas, const DrawingState& s, const CadMapping& mapping) {
    canvas.selectFont(cadFont(s, mapping));
    canvas.setTextColor(CadFarbe(s.colour));
    // v4, the TEXT's fifth field, is how many characters are shown, clamped to the text's length:
    // 3 shows "HAL" of "HALLO", and any count above the length shows all of it.
    const int n = std::clamp(truncated(s.v4), 0, static_cast<int>(s.text.size()));
    const Point at = mapping.point(s.x, s.y);
    canvas.textOut(at.x, at.y, oemToAnsiUmlauts(s.text.substr(0, static_cast<std::size_t>(n))));
}

// Reads the numeric fields of a record into `s`; false when one has no value (the record is skipped).
bool readShapeFields(const CadRecord& record, DrawingState& s, CadValueReader& values) {
    // The fields go into a copy that is committed only when all of them are read, so a skipped
    // record leaves the state as it was. Fields 3, 9, 10 and 12 are never read, so a bad value
    // there does not skip the record.
    DrawingState next = s;
    for (std::size_t k = 0; k < record.fields.size(); ++k) {
        double* real = nullptr;
        int* integer = nullptr;
        bool textLineType = false;
        switch (k) {
        case 0:
            real = &next.x;
            break;
        case 1:
            real = &next.y;
            break;
        // The fourth field is the font for TEXT and the length or radius otherwise; the fifth is
        // the character count for TEXT and the angle otherwise.
        case 3:
            if (record.kind == CadRecord::Kind::Text)
                integer = &next.font;
            else
                real = &next.v4;
            break;
        case 4:
            real = &next.v4;
            if (record.kind != CadRecord::Kind::Text)
                real = &next.v5;
            break;
        case 5:
            if (record.kind == CadRecord::Kind::Text) {
                next.text = record.fields[k];
                continue;
            }
            real = &next.v6;
            break;
        case 6:
            integer = &next.lineType;
            textLineType = record.kind == CadRecord::Kind::Text;
            break;
        case 7:
            integer = &next.colour;
            break;
        case 10:
            integer = &next.width;
            break;
        default:
            continue;
        }
        const auto value = values.read(record.fields[k], record.line);
        if (!value)
            return false;
        if (real)
            *real = *value;
        if (integer)
            *integer = truncated(*value);
        // For TEXT the seventh field sets the colour too; an eighth field, read afterwards,
        // overrides it.
        if (textLineType)
            next.colour = next.lineType;
    }
    s = std::move(next);
    return true;
}

} // namespace

void CadScriptZeichnen(Canvas& canvas, const CadScript& script, const CadMapping& mapping, CadValueReader& values) {
    // With a null brush and a transparent background, text is drawn without a box behind it.
    canvas.selectBrush(Brush::null());
    canvas.setBkMode(BkMode::Transparent);
    DrawingState state;
    for (const CadRecord& record : script.records) {
        switch (record.kind) {
        case CadRecord::Kind::Line:
        case CadRecord::Kind::Arc:
        case CadRecord::Kind::Text:
            if (!readShapeFields(record, state, values))
                break;
            if (record.kind == CadRecord::Kind::Line)
                cadLine(canvas, state, mapping);
            else if (record.kind == CadRecord::Kind::Arc)
                cadArc(canvas, state, mapping);
            else
                cadText(canvas, state, mapping);
            break;
        case CadRecord::Kind::Attrib:
            // ATTRIB fields from the third on are read as numbers or names only, stopping at the
            // first without value; the fourth sets the text height, truncated.
            for (std::size_t k = 2; k < record.fields.size(); ++k) {
                const auto value = values.read(record.fields[k], record.line, CadValueReader::Mode::NumberOrName);
                if (!value)
                    break;
                if (k == 3)
                    state.textHeight = truncated(*value);
            }
            break;
        case CadRecord::Kind::Points:
        case CadRecord::Kind::EllipticArc:
            break;
        }
    }
}

// Fails without changing the canvas on an empty client area or a zero width or height. Each window
// extent adds one client unit's share, q + q / W: q 1000 over W 400 gives 1002. The negative
// viewport height turns y upward. stretch chooses anisotropic mapping; otherwise the aspect ratio
// is kept.
bool setCadViewport(Canvas& canvas, const CadViewport& v) {
    const int W = v.client.cx, H = v.client.cy;
    if (W <= 0 || H <= 0 || v.w == 0 || v.h == 0)
        return false;
    const long long q = truncated(v.q), p = truncated(v.p);
    const long long extentX = std::clamp(q + q / W, -1000000000LL, 1000000000LL);
    const long long extentY = std::clamp(p + p / H, -1000000000LL, 1000000000LL);
    if (extentX == 0 || extentY == 0)
        return false;
    canvas.setMapMode(v.stretch ? MapMode::Anisotropic : MapMode::Isotropic);
    canvas.setWindowExt(static_cast<int>(extentX), static_cast<int>(extentY));
    canvas.setViewportExt(W, -H);
    canvas.setViewportOrg(v.origin.x, v.origin.y);
    return true;
}

} // namespace host
