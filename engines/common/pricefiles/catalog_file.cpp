// Reading the blocks of the price and catalogue files.
#include "engines/common/pricefiles/catalog_file.h"

#include "common/fault_texts.h"
#include "common/message_sink.h"
#include "platform/base/failure_reason.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/string_table.h"
#include "platform/base/text_file.h"

namespace engines {

namespace {

// Width and header count of every catalogue block read through FindCatalogBlock.
constexpr size_t kCatalogLineBytes = 119;
constexpr int kCatalogHeaderLines = 5;
constexpr int kUnreadableFileMessage = 20;
// Catalogue diameters at or below this, after conversion, make ReadPulleyBlock fail.
constexpr double kMinCatalogDiameter = 0.001;

// The same six characters that isspace accepts in the C locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The value of a token that is a plain decimal ("-12.75") of at most 15 digits, as strtod reads it: the
// digits as a whole number and the power of ten are both exact doubles, so their one correctly rounded
// quotient is strtod's result. None for any other token.
std::optional<double> plainDecimal(std::string_view token) {
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    // Only a leading minus is taken; a plus, an exponent or any other character returns none and
    // leaves the token to parseNumberPrefix.
    const bool negative = !token.empty() && token[0] == '-';
    if (negative)
        ++i;
    long long digits = 0;
    int count = 0;
    int fraction = -1;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        // The first point starts the fraction count; a second point fails the digit test below.
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        // Fifteen digits keep `digits` below 10^15, under 2^53, so its conversion to double is
        // exact. Example: "-12.75" gives digits 1275 and fraction 2, so 1275 / 1e2 = 12.75, then
        // negated.
        if (c < '0' || c > '9' || ++count > 15)
            return std::nullopt;
        digits = digits * 10 + (c - '0');
        if (fraction >= 0)
            ++fraction;
    }
    // Tokens such as "-" or "." have no digit and give none.
    if (count == 0)
        return std::nullopt;
    // A trailing point, as in "7.", leaves fraction at 0 and divides by 1.
    const double value = static_cast<double>(digits) / kPowersOfTen[fraction < 0 ? 0 : fraction];
    return negative ? -value : value;
}

} // namespace

// An empty view when the line holds only blanks.
std::string_view FirstToken(std::string_view line) {
    size_t start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    size_t end = start;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    return line.substr(start, end - start);
}

LineScanner::LineScanner(std::string_view line) : rest_(line) {}

std::optional<std::string_view> LineScanner::nextToken() {
    // Failure is sticky: once a token is missing or unreadable, every later word is empty and
    // every later number is 0.
    if (failed_)
        return std::nullopt;
    const std::string_view token = FirstToken(rest_);
    if (token.empty()) {
        failed_ = true;
        return std::nullopt;
    }
    // The token is a view into rest_, so the pointer difference is the number of characters up to
    // its end, leading blanks included.
    rest_.remove_prefix(static_cast<size_t>(token.data() + token.size() - rest_.data()));
    return token;
}

std::string LineScanner::word() {
    const auto token = nextToken();
    return token ? std::string(*token) : std::string();
}

double LineScanner::real() {
    const auto token = nextToken();
    if (!token)
        return 0;
    // Plain decimals take the exact fast path; other tokens go to parseNumberPrefix, and a token
    // it cannot read marks the scanner failed.
    if (const auto plain = plainDecimal(*token))
        return *plain;
    const auto number = platform::parseNumberPrefix(*token);
    if (!number) {
        failed_ = true;
        return 0;
    }
    return number->value;
}

int LineScanner::integer() {
    const auto token = nextToken();
    if (!token)
        return 0;
    // One sign is allowed but must be followed by a digit, so "+", "-" or "x1" fail the scanner;
    // otherwise atoiC reads the token.
    const size_t digits = (*token)[0] == '-' || (*token)[0] == '+' ? 1 : 0;
    if (token->size() <= digits || (*token)[digits] < '0' || (*token)[digits] > '9') {
        failed_ = true;
        return 0;
    }
    return platform::atoiC(*token);
}

void ReportUnreadableFile(const PriceFileContext& context, std::string_view fileName) {
    // Without a protocol nothing is written; without a message table the line starts with an empty
    // text. The name goes through %.*s because a string_view need not end in a null.
    if (context.protocol == nullptr)
        return;
    const std::string message = context.messages ? context.messages->text(kUnreadableFileMessage) : std::string();
    context.protocol->print("%s: %.*s\n", message.c_str(), static_cast<int>(fileName.size()), fileName.data());
}

namespace {

// Why the file gave no catalogue: it is missing, the system's reason it cannot be read, or its lines.
std::string catalogFaultReason(const std::filesystem::path* path, std::string_view code, int languageCode) {
    // A null path means the file was not found; a file that exists but cannot be read gives the
    // system's reason; a readable one is taken to have damaged lines for `code`.
    if (!path)
        return common::fileMissingReason(languageCode);
    const auto bytes = platform::readFileBytes(*path);
    if (!bytes)
        return platform::failureReason(bytes.error());
    return common::catalogueLinesDamagedReason(languageCode, std::string(code));
}

// A catalogue file as the user finds it: the file found without regard to case, else the name it would have.
std::filesystem::path shownCatalogPath(const PriceFileContext& context, std::string_view file) {
    if (const auto path = platform::resolveExisting(file, context.directory))
        return *path;
    // The fallback joins the directory with the name after toSlashes and normalizes it lexically,
    // so the box still shows a path when the file is absent.
    return (context.directory / platform::toSlashes(std::string(file))).lexically_normal();
}

// The box of a catalogue fault: `headline`, then the file the readers could not take and why, under the suite's
// caption. Each file is named once per cache.
void showCatalogFaultBox(std::string text, const PriceFileContext& context, std::string_view code, int languageCode) {
    const std::string file = context.failedFile ? *context.failedFile : std::string();
    // With no failed file recorded, the headline is shown alone in a plain message box.
    if (file.empty()) {
        common::showMessage(text);
        return;
    }
    // The insert fails for a file already reported through this cache, and then the whole box is
    // skipped; without a cache every call shows it.
    if (context.cache && !context.cache->reportedFaults.insert(file).second)
        return;
    const auto path = platform::resolveExisting(file, context.directory);
    text += "\n" + common::catalogueUnreadableText(languageCode, shownCatalogPath(context, file).string(),
                                                   catalogFaultReason(path ? &*path : nullptr, code, languageCode));
    common::showFault(text);
}

} // namespace

void ShowCatalogReadError(const PriceFileContext& context, int section, std::string_view code) {
    showCatalogFaultBox(platform::formatC("error reading data for belt-type %d", section), context, code,
                        platform::programStrings().currentLanguage());
}

void ShowCatalogFault(const PriceFileContext& context, std::string_view code, int languageCode) {
    showCatalogFaultBox(
        platform::formatC("error reading data for belt-type %.*s", static_cast<int>(code.size()), code.data()),
        context, code, languageCode);
}

PriceFileContext KeepingFailedFile(PriceFileContext context, std::string& failedFile) {
    // An existing target is kept, so nested calls report into the outermost string; the caller's
    // string must outlive the returned context.
    if (!context.failedFile)
        context.failedFile = &failedFile;
    return context;
}

PriceFile* OpenPriceFile(const PriceFileContext& context, std::string_view fileName, PriceFileCache& local) {
    // The context's shared cache wins; `local` is used only when there is none.
    PriceFileCache& cache = context.cache ? *context.cache : local;
    if (PriceFile* file = cache.file(context.directory, fileName))
        return file;
    ReportUnreadableFile(context, fileName);
    return nullptr;
}

bool FindCatalogBlock(const PriceFileContext& context, const BlockRequest& request, PriceFileCache& local,
                      std::span<const std::string_view>& lines) {
    PriceFile* file = OpenPriceFile(context, request.fileName, local);
    if (!file)
        return false;
    lines = file->block({kCatalogLineBytes, kCatalogHeaderLines, request.code, request.capacity});
    return true;
}

void ShowCatalogFull(const PriceFileContext& context, const BlockRequest& request) {
    const std::string items(request.itemsName);
    const std::string file = shownCatalogPath(context, request.fileName).string();
    common::showMessage(platform::formatC("Mehr als %d %s in der Datei %s!!!", static_cast<int>(request.capacity),
                                          items.c_str(), file.c_str()));
}

namespace {

// A block reader's failure: 1, the file kept for the report.
int failedOn(const PriceFileContext& context, const BlockRequest& request) {
    if (context.failedFile)
        *context.failedFile = std::string(request.fileName);
    return 1;
}

} // namespace

int ReadCatalogBlock(const PriceFileContext& context, const BlockRequest& request,
                     const std::function<LineVerdict(std::string_view line)>& store, size_t& count) {
    // On failure `count` holds the number of lines stored before the one `store` rejected.
    count = 0;
    PriceFileCache local;
    std::span<const std::string_view> lines;
    if (!FindCatalogBlock(context, request, local, lines))
        return failedOn(context, request);
    for (const std::string_view line : lines) {
        if (store(line) == LineVerdict::Fail)
            return failedOn(context, request);
        ++count;
    }
    // A block that fills `request.capacity` exactly is reported even though every line was stored.
    if (count == request.capacity)
        ShowCatalogFull(context, request);
    return 0;
}

int ReadPulleyBlock(const PriceFileContext& context, const BlockRequest& request, int bushKind, PulleyLineParser parse,
                    const std::function<double(double)>& convertDiameter, CatalogPulleys& list) {
    list.clear();
    PriceFileCache local;
    // The parsed pulleys are kept in the same cache as the file, so with a shared cache each block
    // is parsed once per file, code and bush kind.
    PriceFileCache& cache = context.cache ? *context.cache : local;
    std::span<const std::string_view> lines;
    if (!FindCatalogBlock(context, request, cache, lines))
        return failedOn(context, request);
    // The key joins file name, code and bush kind with newlines; code "SPZ" and kind 2 end the key
    // in "\nSPZ\n2".
    std::string key(request.fileName);
    key += '\n';
    key += request.code;
    key += '\n' + std::to_string(bushKind);
    auto parsed = cache.parsedPulleys.find(key);
    if (parsed == cache.parsedPulleys.end()) {
        ParsedPulleyBlock block;
        for (const std::string_view line : lines) {
            // The parser gets the code's length with each line; the kept line views are used only
            // for the error message below.
            block.pulleys.push_back(parse(line, request.code.size(), bushKind));
            block.lines.push_back(line);
        }
        parsed = cache.parsedPulleys.emplace(std::move(key), std::move(block)).first;
    }
    const ParsedPulleyBlock& block = parsed->second;
    list.reserve(block.pulleys.size());
    for (size_t i = 0; i < block.pulleys.size(); ++i) {
        // A copy is converted, so the cached values stay unconverted and each call may pass its
        // own conversion.
        CatalogPulley pulley = block.pulleys[i];
        pulley.diameter = convertDiameter(pulley.diameter);
        // One bad diameter fails the whole read; `list` keeps the pulleys before it.
        if (pulley.diameter <= kMinCatalogDiameter) {
            const std::string line(block.lines[i]);
            common::showMessage(platform::formatC("Scheibe mit FALSCHEN d in Zeile |%s| ", line.c_str()) + "\n" +
                                shownCatalogPath(context, request.fileName).string());
            return failedOn(context, request);
        }
        list.push_back(std::move(pulley));
    }
    if (list.size() == request.capacity)
        ShowCatalogFull(context, request);
    return 0;
}

} // namespace engines
