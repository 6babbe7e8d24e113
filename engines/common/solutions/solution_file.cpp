// The three solutions files: formatting, appending and reading back.
#include "engines/common/solutions/solution_file.h"

#include "engines/common/solutions/line_format.h"
#include "engines/common/solutions/solution_format.h"
#include "platform/base/file_changes.h"
#include "platform/base/numbers.h"
#include "platform/base/text_file.h"
#include "platform/base/text_mode_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <sstream>

namespace engines {
namespace fmt = solution_format;
namespace {

// A text cut to the capacity of its record field (the field's size less its terminator).
std::string cut(const std::string& text, size_t capacity) { return text.substr(0, capacity); }

// An empty list counts as finite; the first NaN or infinity ends the check.
bool allFinite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

bool beltDriveFinite(const BeltDriveSolution& s) {
    return allFinite({s.beltPrice,
                      s.pulley1Price,
                      s.pulley2Price,
                      s.bush1Price,
                      s.bush2Price,
                      s.nr,
                      s.dw1,
                      s.dw2,
                      s.n1a,
                      s.n2a,
                      s.beta,
                      s.theoreticalLength,
                      s.lwst,
                      s.ltrum,
                      s.anom,
                      s.ieff,
                      s.v,
                      s.fb,
                      s.designPower,
                      s.PN,
                      s.c1,
                      s.c3,
                      s.T,
                      s.sa,
                      s.sadyn,
                      s.Ea,
                      s.EaEin,
                      s.R,
                      s.REin,
                      s.x,
                      s.y,
                      s.b2,
                      s.Fp,
                      s.c2Res,
                      s.f,
                      s.gewic,
                      s.serviceFactorUsed});
}

std::string beltDriveLines23(const BeltDriveSolution& s, const char* line2, const char* line3) {
    return formatLine(line2, {s.dw1, s.dw2, s.beta, s.theoreticalLength, s.lwst, s.anom, s.ieff, s.v, s.fb, s.T, s.Fp,
                              s.c2Res, s.f, s.n1a, s.n2a}) +
           formatLine(line3, {s.designPower, s.PN, s.c1, s.c3, s.ltrum, s.sa, s.sadyn, s.Ea, s.EaEin, s.R, s.REin, s.x,
                              s.y, s.b2, s.gewic, s.serviceFactorUsed});
}

// A solution with a value that is not finite returns 1 before anything is buffered, so no "nan" or
// "inf" text reaches the file; otherwise the file's own result is returned.
int append(const std::string& lines, bool finite, SolutionsFile& file) {
    if (!finite)
        return 1;
    return file.append(lines);
}

// --- reading ---

std::string trimmed(const std::string& text) {
    // Only blanks count, so a tab stays, and a text of blanks alone gives an empty string; "  ab
    // " gives "ab".
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Keeps trailing blanks: "  ab " gives "ab ".
std::string withoutLeadingBlanks(const std::string& text) {
    const size_t begin = text.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

// Keeps leading blanks: " ab  " gives " ab".
std::string withoutTrailingBlanks(const std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Removes at most one blank: "ab  " becomes "ab ".
std::string withoutOneTrailingBlank(std::string text) {
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The fields of a line as `format` wrote them: each conversion takes its printf width and, where the value was
// wider, the rest of it up to the next blank, so that a wide value never shifts the fields after it. A
// conversion without a width runs to the next blank, the last one to the end of the line.
std::vector<std::string> fieldsByFormat(const std::string& line, std::string_view format) {
    // Each format character outside a conversion stands for one column of the line. With "%5d %s"
    // and the line "123456 ab", the first field starts at 0 and its width ends it at 5, but
    // line[5] is '6', so it runs on to the blank at 6 and gives "123456". The blank then moves pos
    // to 7, and the last field takes "ab".
    std::vector<std::string> fields;
    size_t pos = 0;
    // Only the first line of a format is read: the walk stops at its first '\n'.
    for (size_t f = 0; f < format.size() && format[f] != '\n'; ++f) {
        if (format[f] != '%') {
            ++pos; // a separator
            continue;
        }
        ++f;
        if (f < format.size() && format[f] == '-')
            ++f;
        size_t width = 0;
        while (f < format.size() && format[f] >= '0' && format[f] <= '9')
            width = width * 10 + static_cast<size_t>(format[f++] - '0');
        // Skips the precision and the 'l', leaving f on the letter for the loop's own ++f.
        while (f < format.size() && (format[f] == '.' || (format[f] >= '0' && format[f] <= '9') || format[f] == 'l'))
            ++f;
        const bool last = format.find('%', f) == std::string_view::npos;
        // A line shorter than the format gives empty fields from its end on, rather than reading
        // past it.
        const size_t begin = std::min(pos, line.size());
        size_t end = last && width == 0 ? line.size() : std::min(begin + width, line.size());
        // A widened value stops at the next blank, so the following separator still sits one
        // column after it.
        while (end < line.size() && line[end] != ' ' && !(last && width == 0))
            ++end;
        fields.push_back(line.substr(begin, end - begin));
        pos = end;
    }
    return fields;
}

// Whether a number of the file can be taken as an int (a count or a code): finite and inside int's range.
bool fitsInt(double value) { return value >= INT_MIN && value <= INT_MAX; }

// The blank-separated numbers of a line; false when fewer than `count` are there.
bool numbers(const std::string& line, size_t count, std::vector<double>& out) {
    // Stops once count numbers are read, leaving any text after them unread; a failed parse at any
    // point gives false.
    out.clear();
    std::string_view rest = line;
    while (out.size() < count) {
        auto parsed = platform::parseNumberPrefix(rest);
        if (!parsed)
            return false;
        out.push_back(parsed->value);
        rest.remove_prefix(parsed->length);
    }
    return true;
}

// The indices mirror beltDriveLines23; l2 needs 15 values and l3 16, as the callers check with
// numbers.
void takeBeltDriveLines23(BeltDriveSolution& s, const std::vector<double>& l2, const std::vector<double>& l3) {
    s.dw1 = l2[0], s.dw2 = l2[1], s.beta = l2[2], s.theoreticalLength = l2[3], s.lwst = l2[4], s.anom = l2[5];
    s.ieff = l2[6], s.v = l2[7], s.fb = l2[8], s.T = l2[9], s.Fp = l2[10], s.c2Res = l2[11], s.f = l2[12];
    s.n1a = l2[13], s.n2a = l2[14];
    s.designPower = l3[0], s.PN = l3[1], s.c1 = l3[2], s.c3 = l3[3], s.ltrum = l3[4], s.sa = l3[5];
    s.sadyn = l3[6], s.Ea = l3[7], s.EaEin = l3[8], s.R = l3[9], s.REin = l3[10], s.x = l3[11], s.y = l3[12];
    s.b2 = l3[13], s.gewic = l3[14], s.serviceFactorUsed = l3[15];
}

// Reads the file three lines at a time and hands each group to `take`, which returns false for a
// solution it cannot use.
template <typename Solution, typename Take>
platform::Result<std::vector<Solution>> readSolutions(const std::filesystem::path& file, int& unreadableLine,
                                                      Take take) {
    // 0 means that each line of the file went into a solution.
    unreadableLine = 0;
    auto lines = platform::readLines(file);
    if (!lines)
        return platform::Error{lines.error()};
    std::vector<Solution> solutions;
    const auto& all = lines.value();
    size_t i = 0;
    for (; i + 2 < all.size(); i += 3) {
        Solution solution;
        if (!take(all[i], all[i + 1], all[i + 2], solution))
            break;
        solutions.push_back(std::move(solution));
    }
    // The number is 1-based: the first line of the group that was not taken.
    if (i < all.size())
        unreadableLine = static_cast<int>(i) + 1;
    return solutions;
}

} // namespace

// Texts are cut to their record field's capacity before the format pads them. The c_str pointers
// of the cut copies stay valid until formatLine returns, since temporaries live to the end of the
// full expression.
std::string formatSolution(const VBeltSolution& s) {
    return formatLine(fmt::kVBeltLine1,
                      {cut(s.sectionCode, 20).c_str(), s.section, s.group, s.beltPrice,
                       cut(s.pulley1Designation, 17).c_str(), s.pulley1Price, cut(s.bush1Code, 5).c_str(), s.bush1Price,
                       cut(s.pulley2Designation, 17).c_str(), s.pulley2Price, cut(s.bush2Code, 6).c_str(), s.bush2Price,
                       s.nr, s.z, cut(s.beltText, 9).c_str()}) +
           beltDriveLines23(s, fmt::kVBeltLine2, fmt::kVBeltLine3);
}

std::string formatSolution(const RibbedSolution& s) {
    return formatLine(fmt::kRibbedLine1,
                      {cut(s.sectionCode, 20).c_str(), s.section, s.beltPrice, cut(s.pulley1Designation, 17).c_str(),
                       s.pulley1Price, cut(s.bush1Code, 5).c_str(), s.bush1Price, cut(s.pulley2Designation, 17).c_str(),
                       s.pulley2Price, cut(s.bush2Code, 6).c_str(), s.bush2Price, s.nr, s.z, s.ribbedValue1,
                       s.ribbedValue2}) +
           beltDriveLines23(s, fmt::kRibbedLine2, fmt::kRibbedLine3);
}

std::string formatSolution(const TimingSolution& s) {
    return formatLine(fmt::kTimingLine1,
                      {cut(s.sectionDesignation, 20).c_str(), s.profile, s.group, s.beltPrice,
                       cut(s.pulley1Designation, 15).c_str(), s.pulley1Price, cut(s.bush1Code, 5).c_str(), s.bush1Price,
                       cut(s.pulley2Designation, 15).c_str(), s.pulley2Price, cut(s.bush2Code, 6).c_str(), s.bush2Price,
                       s.SORTI, cut(s.firstText, 9).c_str(), cut(s.secondText, 19).c_str()}) +
           formatLine(fmt::kTimingLine2, {s.t,
                                          s.bst,
                                          s.lwth,
                                          s.lwst,
                                          s.zr,
                                          s.v,
                                          s.z1,
                                          s.z2,
                                          s.dw1,
                                          s.dw2,
                                          s.ze1,
                                          s.ze2,
                                          s.MU1,
                                          s.MU2,
                                          s.neff1,
                                          s.neff2,
                                          s.st1,
                                          s.st2,
                                          s.bkr1,
                                          s.bkr2,
                                          cut(s.text1, 6).c_str(),
                                          cut(s.text2, 6).c_str(),
                                          cut(s.wst1, 4).c_str(),
                                          cut(s.wst2, 4).c_str()}) +
           formatLine(fmt::kTimingLine3,
                      {s.flanges1, s.flanges2, s.wks1,  s.wks2,     s.PU,       s.c2v,      s.ieff,    s.anom, s.x,
                       s.y,        s.sn3,      s.sa,    s.T,        s.f,        s.ev,       s.Fv,      s.mr,   s.w1tab,
                       s.w2tab,    s.w1val,    s.w2val, s.bore1Min, s.bore2Min, s.bore1Max, s.bore2Max});
}

bool hasFiniteValues(const VBeltSolution& s) { return beltDriveFinite(s); }

bool hasFiniteValues(const RibbedSolution& s) {
    return beltDriveFinite(s) && allFinite({s.ribbedValue1, s.ribbedValue2});
}

// Every value the reader takes as a real is listed; those it reads as whole numbers, such as z1 or
// flanges1, are not.
bool hasFiniteValues(const TimingSolution& s) {
    return allFinite({s.beltPrice,
                      s.pulley1Price,
                      s.pulley2Price,
                      s.bush1Price,
                      s.bush2Price,
                      s.t,
                      s.bst,
                      s.lwth,
                      s.lwst,
                      s.v,
                      s.dw1,
                      s.dw2,
                      s.MU1,
                      s.MU2,
                      s.neff1,
                      s.neff2,
                      s.bkr1,
                      s.bkr2,
                      s.PU,
                      s.c2v,
                      s.ieff,
                      s.anom,
                      s.x,
                      s.y,
                      s.sn3,
                      s.sa,
                      s.T,
                      s.f,
                      s.ev,
                      s.Fv,
                      s.mr,
                      s.w1val,
                      s.w2val,
                      s.bore1Min,
                      s.bore2Min,
                      s.bore1Max,
                      s.bore2Max});
}

namespace {
// Gathered text beyond this is handed on before the pass ends: a small buffer that is kept is cheaper than
// one that grows with the pass.
constexpr size_t kPendingLimit = 64 * 1024;
} // namespace

// Pending text is written when the object goes, and the result is dropped; call finish first to
// learn whether the write held.
SolutionsFile::~SolutionsFile() { finish(); }

// This object's own pending text goes to its own file before it takes the other's state.
SolutionsFile& SolutionsFile::operator=(SolutionsFile&& other) noexcept {
    if (this != &other) {
        finish();
        path_ = std::move(other.path_);
        file_ = std::move(other.file_);
        pending_ = std::move(other.pending_);
        writeFailure_ = std::move(other.writeFailure_);
    }
    return *this;
}

// A recorded failure makes the call return 1 at once. The file is opened in append mode on the
// first text, so an object that never receives text never opens it.
int SolutionsFile::append(std::string_view text) {
    if (failed())
        return 1;
    if (!file_.isOpen()) {
        if (!file_.open(path_, platform::TextModeFile::Mode::Append)) {
            writeFailure_ = file_.failureReason();
            return 1;
        }
    }
    // The first append reserves the limit plus 1 KiB, so the buffer is not grown piece by piece.
    if (pending_.capacity() < kPendingLimit)
        pending_.reserve(kPendingLimit + 1024);
    pending_ += text;
    // 0 here means only that the text is buffered; it reaches the disk at 64 KiB or at finish.
    return pending_.size() < kPendingLimit ? 0 : writePending();
}

// With nothing pending, a repeated finish returns 0 without touching the file.
int SolutionsFile::finish() {
    if (failed())
        return 1;
    return pending_.empty() ? 0 : writePending();
}

// The buffer is cleared even when the write fails, so the lost text is never offered again.
int SolutionsFile::writePending() {
    file_.write(pending_);
    pending_.clear();
    if (file_.flush())
        return 0;
    // A lost write leaves the file in doubt: the pass must not go on as if the drive were kept, and no reader
    // takes the part that reached the disk for a whole list.
    writeFailure_ = file_.failureReason();
    file_.close();
    (void)platform::emptyFile(path_);
    return 1;
}

// 1 covers both a value that is not finite and a failed write; the caller cannot tell them apart.
int AppendSolution(const VBeltSolution& s, SolutionsFile& file) {
    return append(formatSolution(s), hasFiniteValues(s), file);
}

int AppendRibbedSolution(const RibbedSolution& s, SolutionsFile& file) {
    return append(formatSolution(s), hasFiniteValues(s), file);
}

int AppendTimingSolution(const TimingSolution& s, SolutionsFile& file) {
    return append(formatSolution(s), hasFiniteValues(s), file);
}

// A single solution stays below the 64 KiB limit, so it is only buffered until finish writes it.
// When the append returns 1, finish is skipped here, but the destructor still runs it.
int AppendSolution(const VBeltSolution& s, const std::filesystem::path& file) {
    SolutionsFile once(file);
    return AppendSolution(s, once) != 0 ? 1 : once.finish();
}

int AppendRibbedSolution(const RibbedSolution& s, const std::filesystem::path& file) {
    SolutionsFile once(file);
    return AppendRibbedSolution(s, once) != 0 ? 1 : once.finish();
}

int AppendTimingSolution(const TimingSolution& s, const std::filesystem::path& file) {
    SolutionsFile once(file);
    return AppendTimingSolution(s, once) != 0 ? 1 : once.finish();
}

// Drops the number of the first unreadable line.
platform::Result<std::vector<VBeltSolution>> readVBeltSolutions(const std::filesystem::path& file) {
    int unreadableLine = 0;
    return readVBeltSolutions(file, unreadableLine);
}

platform::Result<std::vector<VBeltSolution>> readVBeltSolutions(const std::filesystem::path& file,
                                                                int& unreadableLine) {
    return readSolutions<VBeltSolution>(
        file, unreadableLine, [](const std::string& l1, const std::string& l2, const std::string& l3, VBeltSolution& s) {
            std::vector<double> n2, n3;
            if (!numbers(l2, 15, n2) || !numbers(l3, 16, n3))
                return false;
            const std::vector<std::string> f = fieldsByFormat(l1, fmt::kVBeltLine1);
            if (f.size() != 15)
                return false;
            // Numbers are taken with atoiC and atofC, and texts are trimmed on both sides.
            s.sectionCode = trimmed(f[0]), s.section = platform::atoiC(f[1]), s.group = platform::atoiC(f[2]);
            s.beltPrice = platform::atofC(f[3]);
            s.pulley1Designation = trimmed(f[4]), s.pulley1Price = platform::atofC(f[5]);
            s.bush1Code = trimmed(f[6]), s.bush1Price = platform::atofC(f[7]);
            s.pulley2Designation = trimmed(f[8]), s.pulley2Price = platform::atofC(f[9]);
            s.bush2Code = trimmed(f[10]), s.bush2Price = platform::atofC(f[11]);
            s.nr = platform::atofC(f[12]), s.z = platform::atoiC(f[13]), s.beltText = trimmed(f[14]);
            takeBeltDriveLines23(s, n2, n3);
            return true;
        });
}

platform::Result<std::vector<RibbedSolution>> readRibbedSolutions(const std::filesystem::path& file) {
    int unreadableLine = 0;
    return readRibbedSolutions(file, unreadableLine);
}

platform::Result<std::vector<RibbedSolution>> readRibbedSolutions(const std::filesystem::path& file,
                                                                int& unreadableLine) {
    return readSolutions<RibbedSolution>(
        file, unreadableLine, [](const std::string& l1, const std::string& l2, const std::string& l3, RibbedSolution& s) {
            std::vector<double> tail, n2, n3;
            const std::vector<std::string> f = fieldsByFormat(l1, fmt::kRibbedLine1);
            if (f.size() != 15)
                return false;
            // Bush-2 price, nr, z and the two bores: five blank-separated numbers, however wide nr is written.
            const std::string tailText = f[10] + ' ' + f[11] + ' ' + f[12] + ' ' + f[13] + ' ' + f[14];
            // z must fit an int before it is cast; the bush-2 price and the other tail values come
            // from the joined text.
            if (!numbers(tailText, 5, tail) || !numbers(l2, 15, n2) || !numbers(l3, 16, n3) || !fitsInt(tail[2]))
                return false;
            s.sectionCode = trimmed(f[0]), s.section = platform::atoiC(f[1]), s.beltPrice = platform::atofC(f[2]);
            // A pulley designation keeps the blank written before it; a bush code is kept as written.
            s.pulley1Designation = withoutTrailingBlanks(" " + f[3]), s.pulley1Price = platform::atofC(f[4]);
            s.bush1Code = f[5], s.bush1Price = platform::atofC(f[6]);
            s.pulley2Designation = withoutTrailingBlanks(" " + f[7]), s.pulley2Price = platform::atofC(f[8]);
            s.bush2Code = f[9];
            s.bush2Price = tail[0], s.nr = tail[1], s.z = static_cast<int>(tail[2]);
            s.ribbedValue1 = tail[3], s.ribbedValue2 = tail[4];
            takeBeltDriveLines23(s, n2, n3);
            return true;
        });
}

platform::Result<std::vector<TimingSolution>> readTimingSolutions(const std::filesystem::path& file) {
    int unreadableLine = 0;
    return readTimingSolutions(file, unreadableLine);
}

platform::Result<std::vector<TimingSolution>> readTimingSolutions(const std::filesystem::path& file,
                                                                int& unreadableLine) {
    return readSolutions<TimingSolution>(
        file, unreadableLine, [](const std::string& l1, const std::string& l2, const std::string& l3, TimingSolution& s) {
            const size_t textColumns = static_cast<size_t>(fmt::timing::kLine2TextColumns);
            if (l2.size() < textColumns)
                return false;
            const std::string numbers2 = l2.substr(0, l2.size() - textColumns);
            // Within texts2, text1 is columns 0–5, text2 7–12, wst1 14–17 and wst2 19–22: the
            // widths they were cut to when written.
            const std::string texts2 = l2.substr(l2.size() - textColumns);
            std::vector<double> n2, n3;
            const std::vector<std::string> f = fieldsByFormat(l1, fmt::kTimingLine1);
            if (f.size() != 15 || !numbers(numbers2, 20, n2) || !numbers(l3, 25, n3))
                return false;
            // The texts are kept as written (right-aligned ones with their leading blanks), but for one trailing
            // blank; the bush codes whole. The family is the last nine columns of its field.
            s.sectionDesignation = withoutLeadingBlanks(f[0]), s.profile = platform::atoiC(f[1]);
            s.group = platform::atoiC(f[2]), s.beltPrice = platform::atofC(f[3]);
            s.pulley1Designation = withoutOneTrailingBlank(f[4]), s.pulley1Price = platform::atofC(f[5]);
            s.bush1Code = f[6], s.bush1Price = platform::atofC(f[7]);
            s.pulley2Designation = withoutOneTrailingBlank(f[8]), s.pulley2Price = platform::atofC(f[9]);
            s.bush2Code = f[10], s.bush2Price = platform::atofC(f[11]);
            s.SORTI = platform::atoiC(f[12]);
            // A firstText field longer than nine columns keeps its last nine; of twelve
            // characters, those from index 3 on are kept.
            s.firstText = withoutOneTrailingBlank(f[13].size() > 9 ? f[13].substr(f[13].size() - 9) : f[13]);
            s.secondText = withoutOneTrailingBlank(f[14]);
            bool wholeNumbersFit = true;
            // A whole number outside int's range is stored as 0 and marks the group as unusable,
            // so the cast never overflows.
            const auto whole = [&wholeNumbersFit](double v) {
                wholeNumbersFit = wholeNumbersFit && fitsInt(v);
                return fitsInt(v) ? static_cast<int>(v) : 0;
            };
            s.t = n2[0], s.bst = n2[1], s.lwth = n2[2], s.lwst = n2[3], s.zr = whole(n2[4]), s.v = n2[5];
            s.z1 = whole(n2[6]), s.z2 = whole(n2[7]), s.dw1 = n2[8], s.dw2 = n2[9], s.ze1 = whole(n2[10]);
            s.ze2 = whole(n2[11]), s.MU1 = n2[12], s.MU2 = n2[13], s.neff1 = n2[14], s.neff2 = n2[15];
            s.st1 = whole(n2[16]), s.st2 = whole(n2[17]), s.bkr1 = n2[18], s.bkr2 = n2[19];
            s.text1 = trimmed(texts2.substr(0, 6)), s.text2 = trimmed(texts2.substr(7, 6));
            s.wst1 = trimmed(texts2.substr(14, 4)), s.wst2 = trimmed(texts2.substr(19, 4));
            s.flanges1 = whole(n3[0]), s.flanges2 = whole(n3[1]), s.wks1 = whole(n3[2]), s.wks2 = whole(n3[3]);
            s.PU = n3[4], s.c2v = n3[5], s.ieff = n3[6], s.anom = n3[7], s.x = n3[8], s.y = n3[9], s.sn3 = n3[10];
            s.sa = n3[11], s.T = n3[12], s.f = n3[13], s.ev = n3[14], s.Fv = n3[15], s.mr = n3[16];
            s.w1tab = whole(n3[17]), s.w2tab = whole(n3[18]), s.w1val = n3[19], s.w2val = n3[20];
            s.bore1Min = n3[21], s.bore2Min = n3[22], s.bore1Max = n3[23], s.bore2Max = n3[24];
            // False ends the read at this group, which readSolutions then reports as the first
            // unreadable line.
            return wholeNumbersFit;
        });
}

} // namespace engines
