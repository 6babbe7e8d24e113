// Reading the blocks of the price and catalogue files.
#include "engines/common/pricefiles/catalog_file.h"

#include "common/message_sink.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

namespace engines {

namespace {

constexpr size_t kCatalogLineBytes = 119;
constexpr int kCatalogHeaderLines = 5;
constexpr int kUnreadableFileMessage = 20;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view firstToken(std::string_view line) {
    size_t start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    size_t end = start;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    return line.substr(start, end - start);
}

} // namespace

LineScanner::LineScanner(std::string_view line) : rest_(line) {}

std::optional<std::string_view> LineScanner::nextToken() {
    if (failed_)
        return std::nullopt;
    const std::string_view token = firstToken(rest_);
    if (token.empty()) {
        failed_ = true;
        return std::nullopt;
    }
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
    const size_t digits = (*token)[0] == '-' || (*token)[0] == '+' ? 1 : 0;
    if (token->size() <= digits || (*token)[digits] < '0' || (*token)[digits] > '9') {
        failed_ = true;
        return 0;
    }
    return platform::atoiC(*token);
}

void ReportUnreadableFile(const PriceFileContext& context, std::string_view fileName) {
    if (context.protocol == nullptr)
        return;
    const std::string message = context.messages ? context.messages->text(kUnreadableFileMessage) : std::string();
    context.protocol->print("%s: %.*s\n", message.c_str(), static_cast<int>(fileName.size()), fileName.data());
}

void ShowCatalogReadError(int section) {
    common::showMessage(platform::formatC("error reading data for belt-type %d", section), std::string("Fehler"));
}

bool OpenPriceFile(const PriceFileContext& context, std::string_view fileName, platform::LineReader& reader) {
    const auto path = platform::resolveExisting(fileName, context.directory);
    if (path && reader.open(*path))
        return true;
    ReportUnreadableFile(context, fileName);
    return false;
}

int ReadCatalogBlock(const PriceFileContext& context, const BlockRequest& request,
                     const std::function<LineVerdict(const std::string& line)>& store, size_t& count) {
    count = 0;
    platform::LineReader reader;
    if (!OpenPriceFile(context, request.fileName, reader))
        return 1;
    std::string line;
    for (int skipped = 0; skipped < kCatalogHeaderLines; ++skipped)
        if (!reader.next(line, kCatalogLineBytes))
            return 0;
    while (count < request.capacity && reader.next(line, kCatalogLineBytes)) {
        const std::string_view token = firstToken(line);
        if (token.substr(0, request.code.size()) != request.code) {
            if (count > 0)
                break;
            continue;
        }
        if (store(line) == LineVerdict::Fail)
            return 1;
        ++count;
    }
    if (count == request.capacity) {
        const std::string items(request.itemsName);
        const std::string file(request.fileName);
        common::showMessage(platform::formatC("Mehr als %d %s in der Datei %s!!!", static_cast<int>(request.capacity),
                                      items.c_str(), file.c_str()));
    }
    return 0;
}

} // namespace engines
